/*
 * Turns a time t, normally from 0 to 1, into eased progress by plain arithmetic. The functions
 * keep no state, so calls are independent and need no order. Apart from the Bezier, each family
 * has an in, an out and an in-out form; the in-out forms other than sine switch formula at t =
 * 0.5, where the halves meet. Bounce and elastic share the helpers in the unnamed namespace, while
 * the other curves stand alone.
 */
#include "actions/TweenFunction.h"

#include <cmath>

namespace gx {

namespace {

constexpr float kTweenHalfPi = 1.5707964f;
constexpr float kTweenPi = 3.1415927f;

// Four parabolas, each reaching 1 where the next begins. The factor 7.5625 is 2.75 squared, so at
// t = 1 / 2.75 the first gives 1. The second is centred on 1.5 / 2.75 and dips to 0.75; the later
// dips stop at 0.9375 and 0.984375.
float tweenBounceTime(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// The sine argument of the elastic curves: (time - period / 4) * pi, doubled, over the period.
float tweenElasticAngle(float time, float period) { return (time - period / 4) * kTweenPi * 2 / period; }

// A period of 0 would divide by zero and make every value not a number: the in-out
// curve's 0.3 * 1.5 stands in for it, in all three curves.
float tweenElasticPeriod(float period) { return period == 0 ? 0.3f * 1.5f : period; }

}  // namespace

float tweenSineEaseIn(float t) { return -1 * cosf(t * kTweenHalfPi) + 1; }
float tweenSineEaseOut(float t) { return sinf(t * kTweenHalfPi); }
float tweenSineEaseInOut(float t) { return -0.5f * (cosf(kTweenPi * t) - 1); }

float tweenQuadraticEaseIn(float t) { return t * t; }
float tweenQuadraticEaseOut(float t) { return -t * (t - 2); }
float tweenQuadraticEaseInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * u * u;
  // The second half is a parabola in u - 1: t = 0.75 gives u = 0.5 and a result of 0.875.
  --u;
  return -0.5f * (u * (u - 2) - 1);
}

float tweenCubicEaseIn(float t) { return t * t * t; }
float tweenCubicEaseOut(float t) {
  t -= 1;
  return t * t * t + 1;
}
float tweenCubicEaseInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * u * u * u;
  u -= 2;
  return 0.5f * (u * u * u + 2);
}

float tweenQuarticEaseIn(float t) { return t * t * t * t; }
float tweenQuarticEaseOut(float t) {
  t -= 1;
  // An even power loses the sign of t - 1, so this form is negated where the cubic and quintic
  // ones add 1.
  return -(t * t * t * t - 1);
}
float tweenQuarticEaseInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * u * u * u * u;
  u -= 2;
  return -0.5f * (u * u * u * u - 2);
}

float tweenQuinticEaseIn(float t) { return t * t * t * t * t; }
float tweenQuinticEaseOut(float t) {
  t -= 1;
  return t * t * t * t * t + 1;
}
float tweenQuinticEaseInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * u * u * u * u * u;
  u -= 2;
  return 0.5f * (u * u * u * u * u + 2);
}

float tweenExponentialEaseIn(float t) { return t == 0 ? 0 : exp2f(10 * (t - 1)) - 0.001f; }
// The formula reaches only 1 - 1/1024 at t = 1, so the end value is returned outright.
float tweenExponentialEaseOut(float t) { return t == 1 ? 1 : -exp2f(-10 * t) + 1; }
float tweenExponentialEaseInOut(float t) {
  if (t == 0 || t == 1) return t;
  if (t < 0.5f) return 0.5f * exp2f(10 * (t * 2 - 1));
  return 0.5f * (-exp2f(-10 * (t * 2 - 1)) + 2);
}

// A t above 1 makes the root's argument negative and the result not a number.
float tweenCircleEaseIn(float t) { return -1 * (sqrtf(1 - t * t) - 1); }
float tweenCircleEaseOut(float t) {
  t -= 1;
  return sqrtf(1 - t * t);
}
float tweenCircleEaseInOut(float t) {
  float u = t * 2;
  if (u < 1) return -0.5f * (sqrtf(1 - u * u) - 1);
  u -= 2;
  return 0.5f * (sqrtf(1 - u * u) + 1);
}

float tweenElasticEaseIn(float t, float period) {
  if (t == 0 || t == 1) return t;
  const float q = tweenElasticPeriod(period);
  float s = t - 1;
  // At s = 0 the sine's argument is minus half pi whatever the period, so the curve runs into 1 as
  // t nears 1.
  return -exp2f(10 * s) * sinf(tweenElasticAngle(s, q));
}
float tweenElasticEaseOut(float t, float period) {
  if (t == 0 || t == 1) return t;
  const float q = tweenElasticPeriod(period);
  return exp2f(-10 * t) * sinf(tweenElasticAngle(t, q)) + 1;
}
float tweenElasticEaseInOut(float t, float period) {
  if (t == 0 || t == 1) return t;
  const float q = tweenElasticPeriod(period);
  float s = t * 2 - 1;
  if (s < 0) return -0.5f * exp2f(10 * s) * sinf(tweenElasticAngle(s, q));
  return 0.5f * exp2f(-10 * s) * sinf(tweenElasticAngle(s, q)) + 1;
}

// Negative until t passes about 0.63 (1.70158 / 2.70158), with a lowest value near -0.1.
float tweenBackEaseIn(float t) {
  const float overshoot = 1.70158f;
  return t * t * ((overshoot + 1) * t - overshoot);
}
float tweenBackEaseOut(float t) {
  const float overshoot = 1.70158f;
  t -= 1;
  return t * t * ((overshoot + 1) * t + overshoot) + 1;
}
float tweenBackEaseInOut(float t) {
  const float overshoot = 1.70158f * 1.525f;
  float u = t * 2;
  if (u < 1) return (u * u * ((overshoot + 1) * u - overshoot)) / 2;
  u -= 2;
  return (u * u * ((overshoot + 1) * u + overshoot)) / 2 + 1;
}

// The ease-out run backwards and upside down, so the small bounces come first.
float tweenBounceEaseIn(float t) { return 1 - tweenBounceTime(1 - t); }
float tweenBounceEaseOut(float t) { return tweenBounceTime(t); }
float tweenBounceEaseInOut(float t) {
  if (t < 0.5f) return (1 - tweenBounceTime(1 - t * 2)) * 0.5f;
  return tweenBounceTime(t * 2 - 1) * 0.5f + 0.5f;
}

float tweenRateEaseIn(float t, float rate) { return powf(t, rate); }
float tweenRateEaseOut(float t, float rate) { return powf(t, 1 / rate); }
float tweenRateEaseInOut(float t, float rate) {
  float u = t * 2;
  if (u < 1) return 0.5f * powf(u, rate);
  // Mirrors the first half: with rate 2, t = 0.75 gives u = 1.5 and 1 - 0.5 * 0.25 = 0.875.
  return 1.0f - 0.5f * powf(2 - u, rate);
}

// The four weights add up to 1. With 0, 0, 1, 1 and t = 0.5 the result is 0.375 + 0.125 = 0.5.
float tweenBezierEase(float a, float b, float c, float d, float t) {
  return powf(1 - t, 3) * a + 3 * t * (1 - t) * (1 - t) * b + 3 * t * t * (1 - t) * c + powf(t, 3) * d;
}

}  // namespace gx
