#pragma once

namespace engine {

class Animation;
class Animator;

// Every clip-animation component and animator, advanced once a frame in step 6 on scaled
// time, in creation order (clip animations first).
class AnimationSystem {
public:
    // Frame step 6. Components that are not active and enabled stand still.
    static void Advance(float scaledDt);

    static void Register(Animation* animation);
    static void Register(Animator* animator);
};

}  // namespace engine
