// A collider made of triangles, for ground and other things that do not fly.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

#include <memory>

class btTriangleIndexVertexArray;

namespace ostrabay {

// Its triangles have no inside; casts and triggers meet either face. A body may be kinematic, never dynamic.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // In the node's space. Throws `std::invalid_argument` for a mesh whose indices are out of range.
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
    const TriangleMesh* mesh() const { return _mesh.get(); }

    Vec3 ClosestPoint(Vec3 point) const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) override;

private:
    std::shared_ptr<const TriangleMesh> _mesh;
    std::unique_ptr<btTriangleIndexVertexArray> _triangles;
};

} // namespace ostrabay
