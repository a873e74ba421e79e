/*
 * Hands a shared triangle mesh to Bullet as a static-style triangle shape, and finds nearest
 * points by testing the triangles one after another. Bullet reads the vertices and indices in
 * place, so the shape depends on both the mesh and the index array object that this collider owns.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <btBulletCollisionCommon.h>

#include <limits>

namespace ostrabay {

REGISTER_COMPONENT(MeshCollider);

namespace {

// The point of triangle (a, b, c) nearest to p, after Ericson's Real-Time Collision Detection, 5.1.5.
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    // Corners and edges are ruled out before the face, since a plain projection onto the plane
    // could land outside the triangle.
    if (d1 <= 0 && d2 <= 0)
        return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    const float vc = d1 * d4 - d3 * d2;
    // Take a (0,0,0), b (4,0,0), c (0,4,0) and p (1,-2,0): d1 is 4, d3 is -12 and vc is -128, so
    // the answer lies 4/16 along ab, at (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Over the same triangle, p (1,1,5) gives va 128, vb 64 and vc 64; the weights of ab and ac
    // are 0.25 each and the point is (1,1,0).
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

} // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    // Checked before it is stored, so a mesh that throws leaves the previous one in place. Null is
    // allowed and removes the mesh.
    if (mesh)
        mesh->Validate();
    _mesh = std::move(mesh);
    MarkChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vec3 scale) {
    if (!_mesh || _mesh->empty()) {
        _triangles.reset();
        return std::make_unique<btEmptyShape>();
    }
    btIndexedMesh part;
    part.m_numTriangles = _mesh->triangleCount();
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(_mesh->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(_mesh->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(_mesh->vertices.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    // Kept as a member because the shape stores only a pointer to it.
    _triangles = std::make_unique<btTriangleIndexVertexArray>();
    _triangles->addIndexedMesh(part, PHY_INTEGER);
    _triangles->setScaling(ToBullet(scale));
    return std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
}

Vec3 MeshCollider::ClosestPoint(Vec3 point) const {
    if (!_mesh || _mesh->empty())
        return node().position();
    // The pose has no scale, so it is added here; corners then lie in the world and distances
    // compare truly even under uneven scale.
    const Mat4 at = pose() * glm::scale(Mat4(1), glm::abs(node().worldScale()));
    const auto world = [&](size_t i) { return Vec3(at * Vec4(_mesh->vertices[_mesh->indices[i]], 1)); };
    Vec3 best = world(0);
    float bestDistance = std::numeric_limits<float>::infinity();
    // Steps through whole triples only, so one or two left-over indices are not read as a
    // triangle.
    for (size_t i = 0; i + 2 < _mesh->indices.size(); i += 3) {
        const Vec3 candidate = ClosestOnTriangle(point, world(i), world(i + 1), world(i + 2));
        if (const float distance = Math::SqrLength(candidate - point); distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

} // namespace ostrabay
