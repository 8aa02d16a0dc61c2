#pragma once

#include "platform/scene/Component.h"

/// While enabled, carries its object along with another as if it were that one's child.
class ParentConstraint final : public Component {
public:
    static void Describe(Type<ParentConstraint>& type);

    Ref<SceneObject> Source() const { return source; }
    void SetSource(Ref<SceneObject> value) { source = std::move(value); }
    Vec3 Offset() const { return offset; }
    void SetOffset(Vec3 value) { offset = value; }

private:
    void OnLateUpdate() override;

    Ref<SceneObject> source;
    /// In the source's own axes.
    Vec3 offset{0};
};
