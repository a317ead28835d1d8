// The movie player: FFmpeg demuxes and decodes; the picture is stretched into a
// 16-bit surface by libswscale, the sound resampled by libswresample to the
// mixer's format and fed to a stream voice. Packets are read only as the
// picture needs them, so the sound is handed over just ahead of the picture.
#include "shell/MoviePlayer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <vector>

#include "platform/KitClock.h"
#include "platform/KitFiles.h"
#include "platform/KitScreen.h"
#include "platform/KitStream.h"

namespace {
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int64_t kDefaultFrameMs = 40;

void ReportMovieError(const std::string& file, const char* step, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  std::fprintf(stderr, "Movie %s: %s failed: %s\n", file.c_str(), step, text);
}

AVCodecContext* OpenDecoder(AVStream* stream, const AVCodec* codec) {
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (!context) return nullptr;
  if (avcodec_parameters_to_context(context, stream->codecpar) < 0 ||
      avcodec_open2(context, codec, nullptr) < 0)
    avcodec_free_context(&context);
  return context;
}
}  // namespace

struct MoviePlayer::Impl {
  KitScreen* screen = nullptr;
  KitSurface* target = nullptr;
  std::string file;

  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  int videoIndex = -1;
  int audioIndex = -1;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* pending = nullptr;  // decoded, not due yet
  AVFrame* latest = nullptr;   // the newest frame that is due
  AVFrame* sound = nullptr;
  KitStreamVoice voice;
  std::vector<int16_t> samples;

  bool started = false;
  bool stopped = false;
  bool pendingValid = false;
  bool demuxDone = false;
  bool videoDone = false;
  uint32_t startTick = 0;
  int64_t frameMs = kDefaultFrameMs;
  int64_t firstPts = AV_NOPTS_VALUE;
  int64_t lastFrameMs = 0;
  int decoded = 0;
  int shown = 0;

  // A frame's time from the start of the movie, in milliseconds.
  int64_t FrameTimeMs(const AVFrame* f) {
    const int64_t pts = f->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) return static_cast<int64_t>(decoded - 1) * frameMs;
    if (firstPts == AV_NOPTS_VALUE) firstPts = pts;
    return av_rescale_q(pts - firstPts, format->streams[videoIndex]->time_base, AVRational{1, 1000});
  }

  // Every sound frame the decoder has ready goes to the voice.
  void DrainSound() {
    while (avcodec_receive_frame(audio, sound) == 0) {
      QueueSound(const_cast<const uint8_t**>(sound->extended_data), sound->nb_samples);
      av_frame_unref(sound);
    }
  }

  void QueueSound(const uint8_t** in, int inFrames) {
    if (!resampler) return;
    const int room = swr_get_out_samples(resampler, inFrames);
    if (room <= 0) return;
    samples.resize(static_cast<size_t>(room) * voice.Channels());
    uint8_t* out = reinterpret_cast<uint8_t*>(samples.data());
    const int made = swr_convert(resampler, &out, room, in, inFrames);
    if (made > 0) voice.Queue(samples.data(), made);
  }

  void SendSound(const AVPacket* p) {
    if (!audio) return;
    if (avcodec_send_packet(audio, p) >= 0 || p == nullptr) DrainSound();
    if (p == nullptr) QueueSound(nullptr, 0);  // what the resampler still holds
  }

  // The next picture into pending; false when the video has no more.
  bool DecodeVideo() {
    for (;;) {
      const int r = avcodec_receive_frame(video, pending);
      if (r == 0) {
        ++decoded;
        return true;
      }
      if (r != AVERROR(EAGAIN)) {
        videoDone = true;
        return false;
      }
      if (demuxDone) {
        // The decoder wants more and the file has none: drain it.
        if (avcodec_send_packet(video, nullptr) < 0) {
          videoDone = true;
          return false;
        }
        continue;
      }
      if (av_read_frame(format, packet) < 0) {
        demuxDone = true;
        SendSound(nullptr);
        continue;
      }
      // A damaged packet is skipped; the decoder goes on with the next.
      if (packet->stream_index == videoIndex)
        avcodec_send_packet(video, packet);
      else if (packet->stream_index == audioIndex)
        SendSound(packet);
      av_packet_unref(packet);
    }
  }

  // The due frame stretched over the whole target.
  void ShowLatest() {
    scaler = sws_getCachedContext(
        scaler, latest->width, latest->height, static_cast<AVPixelFormat>(latest->format), target->Width(),
        target->Height(), AV_PIX_FMT_RGB565, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return;
    uint8_t* rows[4] = {reinterpret_cast<uint8_t*>(target->Lock()), nullptr, nullptr, nullptr};
    const int pitches[4] = {target->Pitch() * static_cast<int>(sizeof(uint16_t)), 0, 0, 0};
    sws_scale(scaler, latest->data, latest->linesize, 0, latest->height, rows, pitches);
    ++shown;
  }

  void Release() {
    voice.Stop();
    sws_freeContext(scaler);
    scaler = nullptr;
    swr_free(&resampler);
    av_frame_free(&pending);
    av_frame_free(&latest);
    av_frame_free(&sound);
    av_packet_free(&packet);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    avformat_close_input(&format);
    videoIndex = audioIndex = -1;
    started = false;
  }
};

MoviePlayer::MoviePlayer(KitScreen* screen) : m_Impl(std::make_unique<Impl>()) { m_Impl->screen = screen; }

MoviePlayer::~MoviePlayer() { m_Impl->Release(); }

bool MoviePlayer::Open(const std::string& fileName, KitSurface* target) {
  Impl& m = *m_Impl;
  m.Release();
  m.file = fileName;
  m.target = target;
  const std::string path = KitFindDataFile(fileName);
  if (path.empty() || !target) {
    std::fprintf(stderr, "Movie %s: no such file\n", fileName.c_str());
    return false;
  }
  int r = avformat_open_input(&m.format, path.c_str(), nullptr, nullptr);
  if (r < 0 || (r = avformat_find_stream_info(m.format, nullptr)) < 0) {
    ReportMovieError(fileName, "opening", r);
    m.Release();
    return false;
  }
  const AVCodec* codec = nullptr;
  m.videoIndex = av_find_best_stream(m.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (m.videoIndex < 0 || !(m.video = OpenDecoder(m.format->streams[m.videoIndex], codec))) {
    ReportMovieError(fileName, "the video decoder",
                     m.videoIndex < 0 ? m.videoIndex : AVERROR_DECODER_NOT_FOUND);
    m.Release();
    return false;
  }
  const AVRational rate = m.format->streams[m.videoIndex]->avg_frame_rate;
  if (rate.num > 0 && rate.den > 0) m.frameMs = av_rescale(1000, rate.den, rate.num);
  // The sound is optional: a movie without it (or without its decoder) plays silent.
  const AVCodec* soundCodec = nullptr;
  m.audioIndex = av_find_best_stream(m.format, AVMEDIA_TYPE_AUDIO, -1, m.videoIndex, &soundCodec, 0);
  if (m.audioIndex >= 0 && !(m.audio = OpenDecoder(m.format->streams[m.audioIndex], soundCodec)))
    m.audioIndex = -1;
  if (target->Empty()) {
    const bool screenSized = m.screen && !m.screen->Back()->Empty();
    target->Create(m.screen, screenSized ? m.screen->Back()->Width() : kScreenWidth,
                   screenSized ? m.screen->Back()->Height() : kScreenHeight);
  }
  return true;
}

bool MoviePlayer::Start() {
  Impl& m = *m_Impl;
  if (!m.video || !m.target || m.target->Empty()) return false;
  m.packet = av_packet_alloc();
  m.pending = av_frame_alloc();
  m.latest = av_frame_alloc();
  m.sound = av_frame_alloc();
  if (!m.packet || !m.pending || !m.latest || !m.sound) return false;
  if (m.audio && m.voice.Open()) {
    AVChannelLayout out;
    av_channel_layout_default(&out, m.voice.Channels());
    if (swr_alloc_set_opts2(&m.resampler, &out, AV_SAMPLE_FMT_S16, m.voice.Rate(), &m.audio->ch_layout,
                            m.audio->sample_fmt, m.audio->sample_rate, 0, nullptr) < 0 ||
        swr_init(m.resampler) < 0) {
      swr_free(&m.resampler);
      m.voice.Stop();
    }
    av_channel_layout_uninit(&out);
  }
  m.started = true;
  m.stopped = false;
  m.startTick = KitTicks();
  return true;
}

bool MoviePlayer::Update() {
  Impl& m = *m_Impl;
  if (!m.started || m.stopped) return false;
  const int64_t elapsed = static_cast<int64_t>(KitTicks() - m.startTick);
  bool due = false;
  for (;;) {
    if (!m.pendingValid) {
      if (!m.DecodeVideo()) break;
      m.pendingValid = true;
    }
    const int64_t at = m.FrameTimeMs(m.pending);
    // The first picture shows at once; later ones when their time has come.
    if ((m.shown > 0 || due) && at > elapsed) break;
    av_frame_unref(m.latest);
    av_frame_move_ref(m.latest, m.pending);
    m.pendingValid = false;
    m.lastFrameMs = at;
    due = true;
  }
  if (due) {
    m.ShowLatest();
    return true;
  }
  // Past the last picture's own time the movie is over.
  return !(m.videoDone && !m.pendingValid && elapsed >= m.lastFrameMs + m.frameMs);
}

void MoviePlayer::Stop() {
  m_Impl->stopped = true;
  m_Impl->voice.Stop();
}

void MoviePlayer::Close() { m_Impl->Release(); }

uint32_t MoviePlayer::LengthMs() const {
  const AVFormatContext* f = m_Impl->format;
  if (!f || f->duration <= 0) return 0;
  return static_cast<uint32_t>(av_rescale(f->duration, 1000, AV_TIME_BASE));
}

int MoviePlayer::FramesShown() const { return m_Impl->shown; }
