/*
 * Drives an FFmpeg muxer and its encoders through one shared frame and packet. The order of calls
 * matters: Create, then NewCodec and AddStream per encoder, Begin, FreshFrame and Send per frame,
 * a null Send to flush each encoder, and Finish. The destructor frees whatever was reached.
 */
#include "common/MediaEncoder.h"

MediaEncoder::~MediaEncoder() {
  av_packet_free(&m_Packet);
  av_frame_free(&m_Frame);
  for (AVCodecContext*& codec : m_Codecs) avcodec_free_context(&codec);
  if (m_Format) {
    // The file must be closed first, since its handle lives in the context freed next.
    if (m_Format->pb) avio_closep(&m_Format->pb);
    avformat_free_context(m_Format);
  }
}

bool MediaEncoder::Create(const char* container, const std::string& path) {
  m_Path = path;
  return avformat_alloc_output_context2(&m_Format, nullptr, container, path.c_str()) >= 0;
}

AVCodecContext* MediaEncoder::NewCodec(const AVCodec* encoder) {
  AVCodecContext* codec = encoder ? avcodec_alloc_context3(encoder) : nullptr;
  if (codec) m_Codecs.push_back(codec);
  return codec;
}

AVStream* MediaEncoder::AddStream(AVCodecContext* codec, const AVCodec* encoder) {
  // Must be set before avcodec_open2, where the encoder decides where its headers go.
  if (m_Format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  AVStream* stream = avformat_new_stream(m_Format, nullptr);
  if (!stream || avcodec_open2(codec, encoder, nullptr) < 0 ||
      avcodec_parameters_from_context(stream->codecpar, codec) < 0)
    return nullptr;
  stream->time_base = codec->time_base;
  return stream;
}

bool MediaEncoder::Begin() {
  if (avio_open(&m_Format->pb, m_Path.c_str(), AVIO_FLAG_WRITE) < 0 ||
      avformat_write_header(m_Format, nullptr) < 0)
    return false;
  m_Frame = av_frame_alloc();
  m_Packet = av_packet_alloc();
  return m_Frame && m_Packet;
}

AVFrame* MediaEncoder::FreshFrame() {
  av_frame_unref(m_Frame);
  return m_Frame;
}

bool MediaEncoder::Send(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
  if (avcodec_send_frame(codec, frame) < 0) return false;
  for (;;) {
    const int r = avcodec_receive_packet(codec, m_Packet);
    // More input wanted, or fully flushed: both are normal ends.
    if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
    if (r < 0) return false;
    // The muxer may have changed the stream's time base in Begin, so timestamps are converted from
    // the encoder's.
    av_packet_rescale_ts(m_Packet, codec->time_base, stream->time_base);
    m_Packet->stream_index = stream->index;
    if (av_interleaved_write_frame(m_Format, m_Packet) < 0) return false;
  }
}

bool MediaEncoder::Finish() { return av_write_trailer(m_Format) == 0; }

void MediaEncoder::SetBitExact() {
  if (m_Format) m_Format->flags |= AVFMT_FLAG_BITEXACT;
}
