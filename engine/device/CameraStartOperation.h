#pragma once

#include "engine/core/AsyncOperation.h"

#include <memory>
#include <string>

namespace engine {

class Texture2D;

// The awaitable start of a camera preview: done with the first preview picture, or failed
// with an error text.
class CameraStartOperation : public AsyncOperation {
public:
    bool Succeeded() const { return IsDone() && m_error.empty(); }
    const std::string& Error() const { return m_error; }
    const std::shared_ptr<Texture2D>& Picture() const { return m_picture; }

    void Succeed(std::shared_ptr<Texture2D> picture);
    void Fail(std::string error);

private:
    std::string m_error;
    std::shared_ptr<Texture2D> m_picture;
};

using CameraStartOperationPtr = std::shared_ptr<CameraStartOperation>;

}  // namespace engine
