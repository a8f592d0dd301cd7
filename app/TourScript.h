#pragma once

#include <string>

// The built-in first-launch session `dinoglobe tour` plays.
std::string TourScript();
