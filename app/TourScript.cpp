#include "app/TourScript.h"

std::string TourScript() {
    return R"(# First launch
wait 1
show
prefs
)";
}
