#include "core/NativeReviewRequest.h"
