#pragma once
// The feel of the game: values the scene gives the ball, the tower and the
// camera. Layers sit 15 to 18 units apart and a bounce leaves at 60 units a
// second, so gravity and drag are chosen for a hop of about one layer.
namespace scene::feel {

// Strong gravity makes the hop short and brisk (about 1.1 s up and down).
inline constexpr float kGravity = -100.f;
// Base drag at the top and at the last layer. With the controller taking
// 0.1 off right after a landing, the hop rises about 15 units at the top;
// deeper layers are a little more damped, so the ball stays readable as
// the tower grows faster to fall through.
inline constexpr float kStartDrag = 0.6f;
inline constexpr float kFinalDrag = 1.0f;

// The ball's scale, the same the revive restores; the collider's radius in
// the ball's own units.
inline constexpr float kBallScale = 1.816f;
inline constexpr float kBallRadius = 0.5f;
// Where the ball waits on the top platform before the run starts.
inline constexpr float kBallStartHeight = 3.f;

// A drag over the whole screen width turns the tower half a turn.
inline constexpr float kRotateSpeed = 180.f;
// Pixels of pointer travel that count in one frame (at 720 pixels wide
// about 20 degrees a frame): a jerk of the finger cannot spin the tower.
inline constexpr float kMaxRotSpeed = 80.f;
// The drag threshold: as a share of the width for a held frame (about three
// pixels on a phone) and as pixels for the release that flings.
inline constexpr float kMinSwipeDistX = 0.004f;

// The camera stands this high above the ball it follows, 50 units in front of
// the tower axis, and looks down at kCameraPitch: a whole hop stays between
// the HUD's level bar and the middle of the lower half, with two layers
// below the ball in view.
inline constexpr float kYoffset = 22.f;
inline constexpr float kCameraPitch = 17.f;
inline constexpr float kCameraFov = 60.f;

}  // namespace scene::feel
