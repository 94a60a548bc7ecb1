// The desktop runtime sees the video module's interface.
#include "platform/video/VideoDecoder.hpp"
