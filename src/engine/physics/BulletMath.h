// Conversions between the engine's vectors and the physics library's, for the physics sources only.
#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

namespace ostrabay {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline Quat FromBullet(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

// A pose of translation and rotation only.
inline btTransform ToBullet(const Mat4& pose) {
    btTransform transform;
    transform.setOrigin(ToBullet(Vec3(pose[3])));
    transform.setRotation(ToBullet(glm::quat_cast(Mat4(glm::mat3(pose)))));
    return transform;
}

inline Mat4 FromBullet(const btTransform& transform) {
    Mat4 pose = glm::mat4_cast(FromBullet(transform.getRotation()));
    pose[3] = Vec4(FromBullet(transform.getOrigin()), 1);
    return pose;
}

inline Mat4 Pose(Vec3 position, Quat rotation) {
    Mat4 pose = glm::mat4_cast(rotation);
    pose[3] = Vec4(position, 1);
    return pose;
}

} // namespace ostrabay
