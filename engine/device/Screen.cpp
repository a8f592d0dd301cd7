/*
 * Forwards the static screen calls to HeadlessScreen::Current(), asked anew on each call, so no
 * size or orientation is cached on this side.
 */
#include "engine/device/Screen.h"

#include "engine/device/HeadlessScreen.h"

namespace engine {

int Screen::Width() { return HeadlessScreen::Current().Width(); }
int Screen::Height() { return HeadlessScreen::Current().Height(); }
float Screen::Dpi() { return HeadlessScreen::Current().Dpi(); }
ScreenOrientation Screen::Orientation() { return HeadlessScreen::Current().Orientation(); }
void Screen::SetOrientation(ScreenOrientation orientation) { HeadlessScreen::Current().SetOrientation(orientation); }

}  // namespace engine
