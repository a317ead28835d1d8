/*
 * Encodes mono float samples as Ogg Vorbis through FFmpeg, with MediaEncoder holding the output.
 * The encoder is chosen first and its context filled in completely before the stream is added,
 * then samples go out frame by frame. A null frame ends the encoding before the file is finished,
 * and a step that fails returns false at once.
 */
#include "OggWriter.h"

#include <algorithm>

#include "common/MediaEncoder.h"

namespace {

const AVCodec* FindVorbisEncoder() {
  // FFmpeg's own encoder is tried only when its build lacks libvorbis.
  if (const AVCodec* c = avcodec_find_encoder_by_name("libvorbis")) return c;
  return avcodec_find_encoder_by_name("vorbis");
}

}  // namespace

bool HaveVorbisEncoder() { return FindVorbisEncoder() != nullptr; }

bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int sampleRate) {
  const AVCodec* vorbis = FindVorbisEncoder();
  MediaEncoder file;
  if (!vorbis || !file.Create("ogg", path)) return false;
  file.SetBitExact();
  AVCodecContext* codec = file.NewCodec(vorbis);
  if (!codec) return false;
  codec->sample_rate = sampleRate;
  av_channel_layout_default(&codec->ch_layout, 1);
  // The encoder's first listed format is taken; the check below turns away non-float ones, because
  // the copy loop writes raw floats.
  codec->sample_fmt = vorbis->sample_fmts ? vorbis->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
  codec->time_base = AVRational{1, sampleRate};
  codec->flags |= AV_CODEC_FLAG_QSCALE;
  codec->global_quality = 1 * FF_QP2LAMBDA;                   // 45 minutes of music in about 10 MB
  codec->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;  // the built-in encoder asks for it
  if (codec->sample_fmt != AV_SAMPLE_FMT_FLTP && codec->sample_fmt != AV_SAMPLE_FMT_FLT) return false;
  AVStream* stream = file.AddStream(codec, vorbis);
  if (!stream || !file.Begin()) return false;

  // A frame_size of 0 leaves the size open, so 1024 is used: 2500 samples then go out as 1024,
  // 1024 and 452.
  const int frameSize = codec->frame_size > 0 ? codec->frame_size : 1024;
  for (size_t at = 0; at < samples.size(); at += frameSize) {
    const int n = static_cast<int>(std::min<size_t>(frameSize, samples.size() - at));
    AVFrame* frame = file.FreshFrame();
    frame->nb_samples = n;
    frame->format = codec->sample_fmt;
    frame->sample_rate = sampleRate;
    if (av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout) < 0 || av_frame_get_buffer(frame, 0) < 0)
      return false;
    // Mono: planar and packed float are the same single plane.
    std::copy_n(samples.data() + at, n, reinterpret_cast<float*>(frame->data[0]));
    // With a time base of 1/sampleRate, the timestamp is simply the sample index.
    frame->pts = static_cast<int64_t>(at);
    if (!file.Send(codec, stream, frame)) return false;
  }
  return file.Send(codec, stream, nullptr) && file.Finish();
}
