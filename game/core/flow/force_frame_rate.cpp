/*
 * Registers the component; the header's static assertion does the checking.
 */
#include "game/core/flow/force_frame_rate.h"

REGISTER_COMPONENT(ForceFrameRate);
