#pragma once

namespace engine {

// How well the kit sees a target. Tracked and Extended count as found.
enum class TargetStatus { NoPose, Limited, Tracked, Extended };

inline bool IsFoundStatus(TargetStatus status) {
    return status == TargetStatus::Tracked || status == TargetStatus::Extended;
}

inline const char* TargetStatusName(TargetStatus status) {
    switch (status) {
        case TargetStatus::NoPose: return "NoPose";
        case TargetStatus::Limited: return "Limited";
        case TargetStatus::Tracked: return "Tracked";
        case TargetStatus::Extended: return "Extended";
    }
    return "NoPose";
}

}  // namespace engine
