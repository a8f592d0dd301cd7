#include "core/TestCompression.h"
