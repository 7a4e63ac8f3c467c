#pragma once

#include <vector>

#include "platform/sdl/SdlRenderer.h"

namespace lanehold {

/// Draws as the SDL renderer does, and can keep what it handed to SDL so that the same calls go to SDL again on their
/// own: the floor under the engine's drawing.
class RecordingRenderer : public SdlRenderer {
public:
    using SdlRenderer::SdlRenderer;

    /// Forgets the last recording and keeps every call from now on.
    void startRecording();
    void stopRecording() { recording_ = false; }
    /// Sends the recorded calls to SDL as they were. The surfaces they name must still live.
    void replay();
    /// Waits until everything sent so far is drawn.
    static void finish();

    std::size_t recordedVertices() const { return vertices_.size(); }

protected:
    void bindTarget(Surface* target) override;
    void clear(Color4 color) override;
    void submit(Surface* surface, BlendMode blend, const Rect& pixelClip, std::span<const Vertex> vertices,
                std::span<const int> indices) override;

private:
    /// One call handed to SDL, kept to be made again.
    struct Call {
        enum class Kind { Bind, Clear, Draw };

        Kind kind = Kind::Draw;
        Surface* surface = nullptr;
        Color4 color;
        BlendMode blend = BlendMode::Normal;
        Rect clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    bool recording_ = false;
    std::vector<Call> calls_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace lanehold
