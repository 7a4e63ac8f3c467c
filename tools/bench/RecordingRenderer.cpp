/*
 * Passes drawing calls on to the SDL renderer and, while recording, keeps a copy of each in the
 * order they came. The vertices and indices of all draws lie end to end in two shared lists, and a
 * call holds only its offsets and counts. A replay walks the calls and sends them to the base
 * class without any of the engine's work.
 */
#include "bench/RecordingRenderer.h"

namespace lanehold {

void RecordingRenderer::startRecording() {
    calls_.clear();
    vertices_.clear();
    indices_.clear();
    recording_ = true;
}

void RecordingRenderer::replay() {
    // The calls name the base class, so they pass by the overrides below and cannot add to the
    // list being walked.
    for (const Call& call : calls_) {
        switch (call.kind) {
            case Call::Kind::Bind: SdlRenderer::bindTarget(call.surface); break;
            case Call::Kind::Clear: SdlRenderer::clear(call.color); break;
            case Call::Kind::Draw:
                // Spans are cut only now because the lists may have moved as they grew. A draw of
                // 4 vertices after one of 6 has offset 6, and its indices still count from its own
                // first vertex.
                SdlRenderer::submit(call.surface, call.blend, call.clip,
                                    std::span(vertices_).subspan(call.firstVertex, call.vertexCount),
                                    std::span(indices_).subspan(call.firstIndex, call.indexCount));
                break;
        }
    }
}

void RecordingRenderer::finish() {
    SdlRenderer::waitForCompletion();
}

void RecordingRenderer::bindTarget(Surface* target) {
    if (!recording_) return SdlRenderer::bindTarget(target);
    Call& call = calls_.emplace_back();
    call.kind = Call::Kind::Bind;
    call.surface = target;
    SdlRenderer::bindTarget(target);
}

void RecordingRenderer::clear(Color4 color) {
    if (!recording_) return SdlRenderer::clear(color);
    Call& call = calls_.emplace_back();
    call.kind = Call::Kind::Clear;
    call.color = color;
    SdlRenderer::clear(color);
}

void RecordingRenderer::submit(Surface* surface, BlendMode blend, const Rect& pixelClip,
                               std::span<const Vertex> vertices, std::span<const int> indices) {
    if (recording_) {
        Call& call = calls_.emplace_back();
        call.surface = surface;
        call.blend = blend;
        call.clip = pixelClip;
        // The offsets are the sizes before this draw's data is appended.
        call.firstVertex = vertices_.size();
        call.vertexCount = vertices.size();
        call.firstIndex = indices_.size();
        call.indexCount = indices.size();
        vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
        indices_.insert(indices_.end(), indices.begin(), indices.end());
    }
    SdlRenderer::submit(surface, blend, pixelClip, vertices, indices);
}

}  // namespace lanehold
