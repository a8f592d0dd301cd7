#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <string>

// The driver's reach into the simulated room of plane AR: the device's pose (the AR camera),
// what it looks at, taps on points of the room, and the room's horizontal planes, which the
// session finds once detection runs. Positions are metres in the room, y up; the device
// starts at the origin looking along +z, and the room starts with a floor 1.2 m below it.
class RoomDriver {
public:
    // Heading: degrees about the vertical, clockwise seen from above (0 looks along +z);
    // pitch: degrees down from the horizontal.
    static void SetDevice(const engine::Vector3& position, float heading, float pitch);
    // Turns the device where it stands so the screen centre rests on the object: a 3D object
    // of that name (NAME#N for the n-th) with a collider or a renderer, aimed at its middle.
    static bool Look(const std::string& selector, std::string& error);
    // Where the point of the room shows on the screen; an error when it is behind the device
    // or off the screen.
    static std::optional<engine::Vector2> ScreenPointOf(const engine::Vector3& point, std::string& error);

    // A horizontal square plane of the room, found `seconds` after detection starts (at once
    // for 0). A plane of that name already there moves (a found one is reported updated).
    static void SetPlane(const std::string& name, const engine::Vector3& centre, float side, double seconds);
    static bool RemovePlane(const std::string& name, std::string& error);
    // The room without any plane, its floor too.
    static void ClearRoom();
    // The room's floor: its height, side and when it is found.
    static void SetFloor(float height, float side, double seconds);
};
