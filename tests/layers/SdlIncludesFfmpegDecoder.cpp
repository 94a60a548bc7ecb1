// The desktop runtime knows the video module by its interface only; FFmpeg stays inside the module.
#include "platform/video/FfmpegDecoder.hpp"
