#pragma once

// The in-store review request; the app does not make it.
class NativeReviewRequest {
public:
    static void RequestReview() {}
};
