/*
 * Encodes short clips whose every frame can be told by its colour, and gives the inverse lookups
 * that turn a pixel back into a frame number and a pitch back into a time. writeClip opens the
 * encoders, writes the header, then paints, converts and encodes frame by frame, with each frame's
 * share of the tone beside it, and last flushes the encoders and writes the trailer. One
 * ClipWriterState carries the muxer, encoders, and the frame and packet they share through all
 * steps. Painting and lookup both rest on clipColour, so they agree by construction.
 */
#include "VideoClipWriter.h"

#include <cmath>
#include <cstdlib>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace gx::test {

namespace {

constexpr int kClipToneRate = 44100;
constexpr double kClipRisingBase = 300;
constexpr double kClipRisingSlope = 150;

// Owns everything the writer allocates except the two streams, which belong to `format` and go
// with it. The FFmpeg free calls accept null, so writeClip may return at any step.
struct ClipWriterState {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* sound = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* soundStream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* scaler = nullptr;
  ~ClipWriterState() {
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&video);
    avcodec_free_context(&sound);
    if (format) {
      // avformat_free_context does not close the output file, so that comes first.
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }
};

// Sends one frame, or null to flush, and writes whatever packets are ready. With B-frames a frame
// may yield no packet and a later one several, so the loop runs until the encoder has none left.
bool clipWriterDrain(ClipWriterState& s, AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
  if (avcodec_send_frame(codec, frame) < 0) return false;
  while (avcodec_receive_packet(codec, s.packet) == 0) {
    // Writing the header may change the stream's time base: Matroska counts milliseconds, so frame
    // 1 at 30 fps goes from 1 to 33.
    av_packet_rescale_ts(s.packet, codec->time_base, stream->time_base);
    s.packet->stream_index = stream->index;
    // This call takes over the packet's reference and leaves it blank, ready for the next receive.
    if (av_interleaved_write_frame(s.format, s.packet) < 0) return false;
  }
  return true;
}

AVCodecContext* clipWriterOpen(ClipWriterState& s, AVCodecID id, const ClipRecipe& recipe, AVStream** stream,
                               std::string* error) {
  const AVCodec* codec = id == AV_CODEC_ID_H264 ? avcodec_find_encoder_by_name("libx264") : avcodec_find_encoder(id);
  if (!codec) {
    *error = std::string("no encoder ") + avcodec_get_name(id);
    return nullptr;
  }
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (codec->type == AVMEDIA_TYPE_VIDEO) {
    context->width = recipe.width;
    context->height = recipe.height;
    context->time_base = AVRational{1, recipe.fps};
    context->framerate = AVRational{recipe.fps, 1};
    context->gop_size = recipe.keyInterval;
    // FFV1 keeps RGB as it is: its pictures come back exact.
    context->pix_fmt = id == AV_CODEC_ID_FFV1 ? AV_PIX_FMT_0RGB32 : AV_PIX_FMT_YUV420P;
    if (id == AV_CODEC_ID_MPEG4) {
      context->flags |= AV_CODEC_FLAG_QSCALE;
      context->global_quality = FF_QP2LAMBDA * 2;
      context->max_b_frames = recipe.bFrames;
    }
    if (id == AV_CODEC_ID_H264) {
      // x264's own defaults otherwise: three B-frames in a row, the middle one a
      // reference, as a movie has them (x264 would take each new colour for a
      // new scene, and leave them out).
      av_opt_set(context->priv_data, "preset", "veryfast", 0);
      av_opt_set(context->priv_data, "x264-params", "b-adapt=0:scenecut=0", 0);
      context->thread_count = 4;
    }
  } else {
    context->sample_rate = kClipToneRate;
    context->sample_fmt = AV_SAMPLE_FMT_S16;
    av_channel_layout_default(&context->ch_layout, 1);
    context->time_base = AVRational{1, kClipToneRate};
  }
  // Must be set before the encoder opens, since opening is when it puts its headers in extradata
  // rather than in the packets.
  if (s.format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(context, codec, nullptr) < 0) {
    avcodec_free_context(&context);
    *error = std::string("cannot open encoder ") + avcodec_get_name(id);
    return nullptr;
  }
  *stream = avformat_new_stream(s.format, nullptr);
  // Copied only after opening, so that the extradata reaches the muxer.
  avcodec_parameters_from_context((*stream)->codecpar, context);
  (*stream)->time_base = context->time_base;
  return context;
}

// One RGBA picture of frame k.
void clipWriterPaint(uint8_t* rgba, const ClipRecipe& recipe, int k) {
  const ClipColour c = clipColour(k);
  // Seeded from the frame number alone, so the same frame always gets the same grain.
  uint32_t noise = 0x9e3779b9u * static_cast<uint32_t>(k + 1);
  for (int y = 0; y < recipe.height; ++y) {
    for (int x = 0; x < recipe.width; ++x) {
      uint8_t* p = rgba + (static_cast<size_t>(y) * recipe.width + x) * 4;
      // Diagonal bands 32 pixels wide, moving 4 pixels a frame: in frame 0, x + y = 31 is plain
      // and 32 is brighter by 24.
      int shade = recipe.pattern && ((x + y + k * 4) & 32) ? 24 : 0;
      if (recipe.grain) {
        noise = noise * 1664525u + 1013904223u;
        // The top four bits add 0 to 15. With stripes too, a channel of 222 could reach 261, hence
        // the clamp below.
        shade += static_cast<int>(noise >> 28);
      }
      p[0] = static_cast<uint8_t>(std::min(255, c.r + shade));
      p[1] = static_cast<uint8_t>(std::min(255, c.g + shade));
      p[2] = static_cast<uint8_t>(std::min(255, c.b + shade));
      p[3] = 255;
    }
  }
}

}  // namespace

// Red steps fastest, then green, then blue: frame 53 is k = 21, giving 94, 94, 180.
ClipColour clipColour(int frame) {
  const int k = frame % 32;
  return ClipColour{static_cast<uint8_t>(30 + (k % 4) * 64), static_cast<uint8_t>(30 + ((k / 4) % 4) * 64),
                    static_cast<uint8_t>(60 + (k / 16) * 120)};
}

double clipRisingPitch(double seconds) { return kClipRisingBase + kClipRisingSlope * seconds; }

double clipTimeOfRisingPitch(double hertz) { return (hertz - kClipRisingBase) / kClipRisingSlope; }

// Gives the frame modulo 32, so frame 32 reads as 0. Below a tolerance of 32 at most one colour
// can match, as colours differ by 64 or more in some channel; above that the lowest k wins.
int clipFrameOfColour(uint8_t r, uint8_t g, uint8_t b, int tolerance) {
  for (int k = 0; k < 32; ++k) {
    const ClipColour c = clipColour(k);
    if (std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance) return k;
  }
  return -1;
}

bool writeClip(const std::string& path, const ClipRecipe& recipe, std::string* error) {
  ClipWriterState s;
  if (avformat_alloc_output_context2(&s.format, nullptr, recipe.container, path.c_str()) < 0 || !s.format) {
    *error = "no muxer";
    return false;
  }
  if (recipe.video != ClipRecipe::Video::None) {
    const AVCodecID id = recipe.video == ClipRecipe::Video::Ffv1    ? AV_CODEC_ID_FFV1
                         : recipe.video == ClipRecipe::Video::Mpeg4 ? AV_CODEC_ID_MPEG4
                                                                    : AV_CODEC_ID_H264;
    if (!(s.video = clipWriterOpen(s, id, recipe, &s.videoStream, error))) return false;
  }
  if (recipe.tone && !(s.sound = clipWriterOpen(s, AV_CODEC_ID_PCM_S16LE, recipe, &s.soundStream, error))) return false;
  if (avio_open(&s.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(s.format, nullptr) < 0) {
    *error = "cannot write " + path;
    return false;
  }
  s.frame = av_frame_alloc();
  s.packet = av_packet_alloc();
  std::unique_ptr<uint8_t[]> rgba(new uint8_t[static_cast<size_t>(recipe.width) * recipe.height * 4]);
  // Whole samples only: 1470 at 30 fps and 735 at 60. A rate that does not divide 44100 would make
  // the sound run short of the pictures.
  const int samplesPerFrame = kClipToneRate / recipe.fps;
  for (int k = 0; k < recipe.frames; ++k) {
    if (s.video) {
      clipWriterPaint(rgba.get(), recipe, k);
      // Drops the last buffer and takes a new one each time, because the encoder may still hold a
      // reference to the old.
      av_frame_unref(s.frame);
      s.frame->format = s.video->pix_fmt;
      s.frame->width = recipe.width;
      s.frame->height = recipe.height;
      av_frame_get_buffer(s.frame, 0);
      s.scaler = sws_getCachedContext(s.scaler, recipe.width, recipe.height, AV_PIX_FMT_RGBA, recipe.width, recipe.height,
                                      s.video->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr);
      const uint8_t* planes[1] = {rgba.get()};
      const int strides[1] = {recipe.width * 4};
      sws_scale(s.scaler, planes, strides, 0, recipe.height, s.frame->data, s.frame->linesize);
      s.frame->pts = k;
      if (!clipWriterDrain(s, s.video, s.videoStream, s.frame)) {
        *error = "video encoding failed";
        return false;
      }
    }
    // toneFrom is included and toneUntil is not. Skipped frames write no sound packets, and later
    // timestamps still count from the clip's start.
    if (s.sound && k >= recipe.toneFrom && (recipe.toneUntil < 0 || k < recipe.toneUntil)) {
      av_frame_unref(s.frame);
      s.frame->format = AV_SAMPLE_FMT_S16;
      s.frame->nb_samples = samplesPerFrame;
      s.frame->sample_rate = kClipToneRate;
      av_channel_layout_default(&s.frame->ch_layout, 1);
      av_frame_get_buffer(s.frame, 0);
      auto* samples = reinterpret_cast<int16_t*>(s.frame->data[0]);
      for (int i = 0; i < samplesPerFrame; ++i) {
        const double t = double(k * samplesPerFrame + i) / kClipToneRate;
        // The phase is the integral of the pitch, 300t + 75t². Multiplying the pitch by t instead
        // would make the heard pitch climb twice as fast as clipRisingPitch says.
        const double cycles = recipe.rising ? kClipRisingBase * t + kClipRisingSlope / 2 * t * t : 440 * t;
        samples[i] = static_cast<int16_t>(10000 * std::sin(2 * M_PI * cycles));
      }
      s.frame->pts = int64_t{k} * samplesPerFrame;
      if (!clipWriterDrain(s, s.sound, s.soundStream, s.frame)) {
        *error = "sound encoding failed";
        return false;
      }
    }
  }
  // Both encoders are flushed before the trailer, or the frames they still hold back would be
  // missing from the clip's end.
  if ((s.video && !clipWriterDrain(s, s.video, s.videoStream, nullptr)) ||
      (s.sound && !clipWriterDrain(s, s.sound, s.soundStream, nullptr)) || av_write_trailer(s.format) < 0) {
    *error = "finishing failed";
    return false;
  }
  return true;
}

}  // namespace gx::test
