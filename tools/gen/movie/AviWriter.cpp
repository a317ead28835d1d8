#include "gen/movie/AviWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kSoundChunk = 1024;  // samples per sound packet
constexpr int kKeyFrameInterval = 25;
constexpr int kVideoBitRate = 1800000;

// The FFmpeg objects of one file being written, and the two encoders.
struct Writer {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* sound = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* soundStream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* converter = nullptr;

    ~Writer()
    {
        sws_freeContext(converter);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&video);
        avcodec_free_context(&sound);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Sends one frame (null flushes) and writes every packet that comes out.
    bool Send(AVCodecContext* codec, AVStream* stream, AVFrame* f)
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

    AVStream* AddStream(AVCodecContext* codec, const AVCodec* encoder)
    {
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVStream* stream = avformat_new_stream(format, nullptr);
        if (!stream || avcodec_open2(codec, encoder, nullptr) < 0 ||
            avcodec_parameters_from_context(stream->codecpar, codec) < 0)
            return nullptr;
        stream->time_base = codec->time_base;
        return stream;
    }

    bool OpenVideo(const MovieSource& m)
    {
        const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!encoder || !(video = avcodec_alloc_context3(encoder)))
            return false;
        video->width = m.width;
        video->height = m.height;
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        video->time_base = AVRational{1, m.framesPerSecond};
        video->framerate = AVRational{m.framesPerSecond, 1};
        video->gop_size = kKeyFrameInterval;
        video->bit_rate = kVideoBitRate;
        videoStream = AddStream(video, encoder);
        converter = sws_getContext(m.width, m.height, AV_PIX_FMT_RGB24, m.width, m.height, AV_PIX_FMT_YUV420P,
                                   SWS_BICUBIC, nullptr, nullptr, nullptr);
        return videoStream && converter;
    }

    bool OpenSound(const MovieSource& m)
    {
        const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
        if (!encoder || !(sound = avcodec_alloc_context3(encoder)))
            return false;
        sound->sample_rate = m.sampleRate;
        sound->sample_fmt = AV_SAMPLE_FMT_S16;
        av_channel_layout_default(&sound->ch_layout, 1);
        sound->time_base = AVRational{1, m.sampleRate};
        soundStream = AddStream(sound, encoder);
        return soundStream != nullptr;
    }

    bool WritePicture(const Canvas& canvas, int n)
    {
        av_frame_unref(frame);
        frame->format = video->pix_fmt;
        frame->width = video->width;
        frame->height = video->height;
        if (av_frame_get_buffer(frame, 0) < 0)
            return false;
        const uint8_t* rows[1] = {canvas.rgb.data()};
        const int pitches[1] = {canvas.width * 3};
        sws_scale(converter, rows, pitches, 0, canvas.height, frame->data, frame->linesize);
        frame->pts = n;
        return Send(video, videoStream, frame);
    }

    bool WriteSound(const std::vector<int16_t>& samples, size_t at, int count)
    {
        av_frame_unref(frame);
        frame->format = sound->sample_fmt;
        frame->sample_rate = sound->sample_rate;
        frame->nb_samples = count;
        if (av_channel_layout_copy(&frame->ch_layout, &sound->ch_layout) < 0 || av_frame_get_buffer(frame, 0) < 0)
            return false;
        std::memcpy(frame->data[0], samples.data() + at, static_cast<size_t>(count) * sizeof(int16_t));
        frame->pts = static_cast<int64_t>(at);
        return Send(sound, soundStream, frame);
    }
};

}  // namespace

bool WriteAviMovie(const std::string& path, const MovieSource& m)
{
    Writer w;
    const auto fail = [&path](const char* what) {
        std::fprintf(stderr, "cannot write the movie %s: %s\n", path.c_str(), what);
        return false;
    };
    if (avformat_alloc_output_context2(&w.format, nullptr, "avi", path.c_str()) < 0)
        return fail("no AVI writer");
    if (!w.OpenVideo(m) || !w.OpenSound(m))
        return fail("no encoder");
    if (avio_open(&w.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(w.format, nullptr) < 0)
        return fail("cannot create the file");
    w.frame = av_frame_alloc();
    w.packet = av_packet_alloc();
    if (!w.frame || !w.packet)
        return fail("out of memory");
    // Pictures and the sound of the same stretch of time go in turn.
    size_t soundAt = 0;
    for (int n = 0; n < m.frameCount; ++n) {
        if (!w.WritePicture(m.drawFrame(n), n))
            return fail("video encoding");
        const size_t soundUntil =
            std::min(m.sound.size(), static_cast<size_t>(n + 1) * m.sampleRate / m.framesPerSecond);
        while (soundAt < soundUntil) {
            const int count = static_cast<int>(std::min<size_t>(kSoundChunk, soundUntil - soundAt));
            if (!w.WriteSound(m.sound, soundAt, count))
                return fail("sound encoding");
            soundAt += count;
        }
    }
    if (!w.Send(w.video, w.videoStream, nullptr) || !w.Send(w.sound, w.soundStream, nullptr))
        return fail("flushing the encoders");
    return av_write_trailer(w.format) == 0 || fail("closing the file");
}
