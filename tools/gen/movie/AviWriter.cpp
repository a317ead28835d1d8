/*
 * Encodes drawn RGB pictures and a mono 16-bit track into one AVI file. WriteAviMovie drives a
 * local Writer whose steps depend on their order: create the container, open both encoders, begin
 * the file, alternate pictures with sound, flush the encoders, finish. A step that fails returns
 * false, which becomes one message on stderr and a false result.
 */
#include "gen/movie/AviWriter.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/MediaEncoder.h"

namespace {

// An upper limit: at 22050 Hz and 25 pictures a second each picture brings 882 samples, which fit
// in one packet.
constexpr int kSoundChunk = 1024;  // samples per sound packet
constexpr int kKeyFrameInterval = 25;
constexpr int kVideoBitRate = 1200000;

// The movie's two encoders in one file.
struct Writer {
  MediaEncoder file;
  AVCodecContext* video = nullptr;
  AVCodecContext* sound = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* soundStream = nullptr;
  SwsContext* converter = nullptr;

  // Frees the converter before the members go; sws_freeContext accepts null, so a Writer that
  // failed early needs no special case.
  ~Writer() { sws_freeContext(converter); }

  bool OpenVideo(const MovieSource& m) {
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!(video = file.NewCodec(encoder))) return false;
    video->width = m.width;
    video->height = m.height;
    video->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick per picture, which lets WritePicture use the picture number as its timestamp.
    video->time_base = AVRational{1, m.framesPerSecond};
    video->framerate = AVRational{m.framesPerSecond, 1};
    video->gop_size = kKeyFrameInterval;
    video->bit_rate = kVideoBitRate;
    videoStream = file.AddStream(video, encoder);
    // Both sizes are equal, so the converter changes only the pixel format.
    converter = sws_getContext(m.width, m.height, AV_PIX_FMT_RGB24, m.width, m.height, AV_PIX_FMT_YUV420P,
                               SWS_BICUBIC, nullptr, nullptr, nullptr);
    return videoStream && converter;
  }

  bool OpenSound(const MovieSource& m) {
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    if (!(sound = file.NewCodec(encoder))) return false;
    sound->sample_rate = m.sampleRate;
    sound->sample_fmt = AV_SAMPLE_FMT_S16;
    av_channel_layout_default(&sound->ch_layout, 1);
    sound->time_base = AVRational{1, m.sampleRate};
    soundStream = file.AddStream(sound, encoder);
    return soundStream != nullptr;
  }

  // The canvas must have the movie's width and height, since the converter was set up for them.
  bool WritePicture(const Canvas& canvas, int n) {
    AVFrame* frame = file.FreshFrame();
    frame->format = video->pix_fmt;
    frame->width = video->width;
    frame->height = video->height;
    // The buffer is sized from the format, width and height, so these must be set first.
    if (av_frame_get_buffer(frame, 0) < 0) return false;
    const uint8_t* rows[1] = {canvas.rgb.data()};
    const int pitches[1] = {canvas.width * 3};
    sws_scale(converter, rows, pitches, 0, canvas.height, frame->data, frame->linesize);
    frame->pts = n;
    return file.Send(video, videoStream, frame);
  }

  bool WriteSound(const std::vector<int16_t>& samples, size_t at, int count) {
    AVFrame* frame = file.FreshFrame();
    frame->format = sound->sample_fmt;
    frame->sample_rate = sound->sample_rate;
    frame->nb_samples = count;
    if (av_channel_layout_copy(&frame->ch_layout, &sound->ch_layout) < 0 || av_frame_get_buffer(frame, 0) < 0)
      return false;
    std::memcpy(frame->data[0], samples.data() + at, static_cast<size_t>(count) * sizeof(int16_t));
    // The time base is one sample, so the index of the packet's first sample is its timestamp.
    frame->pts = static_cast<int64_t>(at);
    return file.Send(sound, soundStream, frame);
  }
};

}  // namespace

bool WriteAviMovie(const std::string& path, const MovieSource& m) {
  Writer w;
  const auto fail = [&path](const char* what) {
    std::fprintf(stderr, "cannot write the movie %s: %s\n", path.c_str(), what);
    return false;
  };
  if (!w.file.Create("avi", path)) return fail("no AVI writer");
  if (!w.OpenVideo(m) || !w.OpenSound(m)) return fail("no encoder");
  if (!w.file.Begin()) return fail("cannot create the file");
  // Pictures and the sound of the same stretch of time go in turn.
  size_t soundAt = 0;
  for (int n = 0; n < m.frameCount; ++n) {
    if (!w.WritePicture(m.drawFrame(n), n)) return fail("video encoding");
    // Counted from the movie's start, so rounding never accumulates: picture 0 ends at sample 882,
    // picture 99 at 88200. A shorter track simply runs out, and sound past the last picture is
    // dropped.
    const size_t soundUntil =
        std::min(m.sound.size(), static_cast<size_t>(n + 1) * m.sampleRate / m.framesPerSecond);
    while (soundAt < soundUntil) {
      const int count = static_cast<int>(std::min<size_t>(kSoundChunk, soundUntil - soundAt));
      if (!w.WriteSound(m.sound, soundAt, count)) return fail("sound encoding");
      soundAt += count;
    }
  }
  // A null frame marks the end of a stream, letting the encoder hand over packets it still holds
  // before the file is closed.
  if (!w.file.Send(w.video, w.videoStream, nullptr) || !w.file.Send(w.sound, w.soundStream, nullptr))
    return fail("flushing the encoders");
  return w.file.Finish() || fail("closing the file");
}
