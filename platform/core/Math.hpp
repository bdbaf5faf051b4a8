// Small vector types of the scene: positions, sizes and integer grid points.
#pragma once

#include <cstdint>

namespace Platform {

struct Vector2 {
    float x = 0, y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
};

struct Vector2Int {
    std::int32_t x = 0, y = 0;
    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

struct Vector3Int {
    std::int32_t x = 0, y = 0, z = 0;
    friend bool operator==(const Vector3Int&, const Vector3Int&) = default;
};

// A rectangle on the layout canvas: position of the top-left corner (y grows
// downwards) and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Platform
