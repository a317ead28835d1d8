#include "OggWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cstdio>

namespace {

const AVCodec* FindVorbisEncoder()
{
    if (const AVCodec* c = avcodec_find_encoder_by_name("libvorbis"))
        return c;
    return avcodec_find_encoder_by_name("vorbis");
}

// Owns the FFmpeg objects of one file being written.
struct Encoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    AVStream* stream = nullptr;

    ~Encoder()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Sends one frame (null flushes) and writes every packet that comes out.
    bool Send(AVFrame* f)
    {
        if (avcodec_send_frame(codec, f) < 0)
            return false;
        for (;;) {
            const int r = avcodec_receive_packet(codec, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return false;
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format, packet) < 0)
                return false;
        }
    }
};

}  // namespace

bool HaveVorbisEncoder()
{
    return FindVorbisEncoder() != nullptr;
}

bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int sampleRate)
{
    const AVCodec* vorbis = FindVorbisEncoder();
    Encoder e;
    if (!vorbis || avformat_alloc_output_context2(&e.format, nullptr, "ogg", path.c_str()) < 0)
        return false;
    e.stream = avformat_new_stream(e.format, nullptr);
    e.codec = avcodec_alloc_context3(vorbis);
    if (!e.stream || !e.codec)
        return false;
    e.codec->sample_rate = sampleRate;
    av_channel_layout_default(&e.codec->ch_layout, 1);
    e.codec->sample_fmt = vorbis->sample_fmts ? vorbis->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    e.codec->time_base = AVRational{1, sampleRate};
    e.codec->flags |= AV_CODEC_FLAG_QSCALE;
    e.codec->global_quality = 3 * FF_QP2LAMBDA;
    e.codec->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;  // the built-in encoder asks for it
    if (e.format->oformat->flags & AVFMT_GLOBALHEADER)
        e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (e.codec->sample_fmt != AV_SAMPLE_FMT_FLTP && e.codec->sample_fmt != AV_SAMPLE_FMT_FLT)
        return false;
    if (avcodec_open2(e.codec, vorbis, nullptr) < 0 ||
        avcodec_parameters_from_context(e.stream->codecpar, e.codec) < 0)
        return false;
    e.stream->time_base = e.codec->time_base;
    if (avio_open(&e.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(e.format, nullptr) < 0)
        return false;

    e.frame = av_frame_alloc();
    e.packet = av_packet_alloc();
    if (!e.frame || !e.packet)
        return false;
    const int frameSize = e.codec->frame_size > 0 ? e.codec->frame_size : 1024;
    for (size_t at = 0; at < samples.size(); at += frameSize) {
        const int n = static_cast<int>(std::min<size_t>(frameSize, samples.size() - at));
        av_frame_unref(e.frame);
        e.frame->nb_samples = n;
        e.frame->format = e.codec->sample_fmt;
        e.frame->sample_rate = sampleRate;
        if (av_channel_layout_copy(&e.frame->ch_layout, &e.codec->ch_layout) < 0 ||
            av_frame_get_buffer(e.frame, 0) < 0)
            return false;
        // Mono: planar and packed float are the same single plane.
        std::copy_n(samples.data() + at, n, reinterpret_cast<float*>(e.frame->data[0]));
        e.frame->pts = static_cast<int64_t>(at);
        if (!e.Send(e.frame))
            return false;
    }
    if (!e.Send(nullptr))
        return false;
    return av_write_trailer(e.format) == 0;
}
