#pragma once
// Easing curves: pure single-precision functions mapping a normalised time t to
// an eased progress. Results are not clamped (back and elastic overshoot).
namespace gx {

float tweenSineEaseIn(float t);
float tweenSineEaseOut(float t);
float tweenSineEaseInOut(float t);

float tweenQuadraticEaseIn(float t);
float tweenQuadraticEaseOut(float t);
float tweenQuadraticEaseInOut(float t);

float tweenCubicEaseIn(float t);
float tweenCubicEaseOut(float t);
float tweenCubicEaseInOut(float t);

float tweenQuarticEaseIn(float t);
float tweenQuarticEaseOut(float t);
float tweenQuarticEaseInOut(float t);

float tweenQuinticEaseIn(float t);
float tweenQuinticEaseOut(float t);
float tweenQuinticEaseInOut(float t);

// The ease-in gives 0.999 at t = 1.
float tweenExponentialEaseIn(float t);
float tweenExponentialEaseOut(float t);
float tweenExponentialEaseInOut(float t);

float tweenCircleEaseIn(float t);
float tweenCircleEaseOut(float t);
float tweenCircleEaseInOut(float t);

// t = 0 and t = 1 come back unchanged; the in-out curve reads period 0 as 0.45000002.
float tweenElasticEaseIn(float t, float period);
float tweenElasticEaseOut(float t, float period);
float tweenElasticEaseInOut(float t, float period);

float tweenBackEaseIn(float t);
float tweenBackEaseOut(float t);
float tweenBackEaseInOut(float t);

float tweenBounceEaseIn(float t);
float tweenBounceEaseOut(float t);
float tweenBounceEaseInOut(float t);

float tweenRateEaseIn(float t, float rate);
float tweenRateEaseOut(float t, float rate);
float tweenRateEaseInOut(float t, float rate);

// The cubic Bezier through a, b, c, d at t.
float tweenBezierEase(float a, float b, float c, float d, float t);

}  // namespace gx
