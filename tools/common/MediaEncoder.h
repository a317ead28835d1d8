#pragma once
// Writing a media file with FFmpeg in the data generators: the container, its
// encoders and streams, one reusable frame and packet, and the send-and-write
// loop every encoder shares.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <string>
#include <vector>

class MediaEncoder {
 public:
  MediaEncoder() = default;
  MediaEncoder(const MediaEncoder&) = delete;
  MediaEncoder& operator=(const MediaEncoder&) = delete;
  ~MediaEncoder();

  // The container ("avi", "ogg") of the file; false when FFmpeg has no writer for it.
  bool Create(const char* container, const std::string& path);
  // Writes the same bytes for the same frames in every run (no random stream serials).
  void SetBitExact();
  // An encoder context for the codec, owned by this object; set its parameters, then AddStream.
  AVCodecContext* NewCodec(const AVCodec* encoder);
  // Opens the encoder and gives it a stream; null on failure.
  AVStream* AddStream(AVCodecContext* codec, const AVCodec* encoder);
  // Creates the file and writes the container's header; after the streams are added.
  bool Begin();
  // The frame to fill before Send, emptied of the last frame's buffers.
  AVFrame* FreshFrame();
  // Sends one frame (null flushes the encoder) and writes every packet that comes out.
  bool Send(AVCodecContext* codec, AVStream* stream, AVFrame* frame);
  // Writes the container's trailer.
  bool Finish();

 private:
  std::string m_Path;
  AVFormatContext* m_Format = nullptr;
  std::vector<AVCodecContext*> m_Codecs;
  AVFrame* m_Frame = nullptr;
  AVPacket* m_Packet = nullptr;
};
