// Support script text: the timing functions that layer options name.
#include "export/functions/SupportScript.h"

namespace CanvasExport {
namespace {

// Every line, the first included, begins with its line break.
constexpr const char* text = R"js(

// Easing timing functions
// After the easing equations of Robert Penner, http://robertpenner.com/easing/
function linear(t) {
  return t;
}

function sineEaseIn(t) {
  return -Math.cos(t * (Math.PI/2)) + 1;
}

function sineEaseOut(t) {
  return Math.sin(t * (Math.PI/2));
}

function sineEaseInOut(t) {
  return -0.5 * (Math.cos(Math.PI * t) - 1);
}

function quintEaseIn(t) {
  return t * t * t * t * t;
}

function quintEaseOut(t) {
  t--;
  return t * t * t * t * t + 1;
}

function quintEaseInOut(t) {
  t /= 0.5;
  if (t < 1) { return 0.5 * t * t * t * t * t; }
  t -= 2;
  return 0.5 * (t * t * t * t * t + 2);
}

function quartEaseIn(t) {
  return t * t * t * t;
}

function quartEaseOut(t) {
  t--;
  return -(t * t * t * t - 1);
}

function quartEaseInOut(t) {
  t /= 0.5;
  if (t < 1) { return 0.5 * t * t * t * t; }
  t -= 2;
  return -0.5 * (t * t * t * t - 2);
}

function circEaseIn(t) {
  return -(Math.sqrt(1 - (t * t)) - 1);
}

function circEaseOut(t) {
  t--;
  return Math.sqrt(1 - (t * t));
}

function circEaseInOut(t) {
  t /= 0.5;
  if (t < 1) { return -0.5 * (Math.sqrt(1 - t * t) - 1); }
  t-= 2;
  return 0.5 * (Math.sqrt(1 - t * t) + 1);
}

function quadEaseIn(t) {
  return t * t;
}

function quadEaseOut(t) {
  return -1.0 * t * (t - 2.0);
}

function quadEaseInOut(t) {
  t /= 0.5;
  if (t < 1.0) {
    return 0.5 * t * t;
  }
  t--;
  return -0.5 * (t * (t - 2.0) - 1);
}

function cubicEaseIn(t) {
  return t * t * t;
}

function cubicEaseOut(t) {
  t--;
  return t * t * t + 1;
}

function cubicEaseInOut(t) {
  t /= 0.5;
  if (t < 1) { return 0.5 * t * t * t; }
  t -= 2;
  return 0.5 * (t * t * t + 2);
}

function bounceEaseOut(t) {
  if (t < (1.0 / 2.75)) {
    return (7.5625 * t * t);
  } else if (t < (2 / 2.75)) {
    t -= (1.5 / 2.75);
    return (7.5625 * t * t + 0.75);
  } else if (t < (2.5 / 2.75)) {
    t -= (2.25 / 2.75);
    return (7.5625 * t * t + 0.9375);
  } else {
    t -= (2.625 / 2.75);
    return (7.5625 * t * t + 0.984375);
  }
}

function bounceEaseIn(t) {
  return 1.0 - bounceEaseOut(1.0 - t);
}

function bounceEaseInOut(t) {
  if (t < 0.5) {
    return bounceEaseIn(t * 2.0) * 0.5;
  } else {
    return bounceEaseOut(t * 2.0 - 1.0) * 0.5 + 0.5;
  }
}

function expoEaseIn(t) {
  return (t == 0.0) ? 0.0 : Math.pow(2.0, 10.0 * (t - 1));
}

function expoEaseOut(t) {
  return (t == 1.0) ? 1.0 : -Math.pow(2.0, -10.0 * t) + 1.0;
}

function expoEaseInOut(t) {
  if (t == 0) {
    return 0.0;
  } else if (t == 1.0) {
    return 1.0;
  } else if ((t / 0.5) < 1.0) {
    t /= 0.5;
    return 0.5 * Math.pow(2.0, 10.0 * (t - 1));
  } else {
    t /= 0.5;
    return 0.5 * (-Math.pow(2.0, -10.0 * (t - 1)) + 2);
  }
}

// Other timing functions

function zeroStep(t) {
  return (t <= 0.0 ? 0.0 : 1.0);

}

function halfStep(t) {
  return (t < 0.5 ? 0.0 : 1.0);

}

function oneStep(t) {
  return (t >= 1.0 ? 1.0 : 0.0);
}

function random(t) {
  return Math.random();
}

function randomLimit(t) {
  return Math.random() * t;
}

function clockTick(t) {
  var steps = 60.0;
  return Math.floor(t * steps) / steps;
})js";

}  // namespace

// The functions take a progress t from 0 to 1; apart from random and randomLimit, each gives 0 at
// t = 0 and 1 at t = 1, up to rounding. The circEase functions need that range, since a square
// root of a negative number is NaN. The InOut polynomials double t and join two halves at 1:
// cubicEaseInOut(0.75) makes t 1.5, then -0.5, and returns 0.5 * (-0.125 + 2) = 0.9375. The expo
// functions test their end points because the power never reaches them: expoEaseIn(0) would be
// 2^-10, about 0.001. Layer options refer to these functions by name, so renaming one breaks them.
void writeSupportScriptTimingFunctions(std::ostream& out) {
  // The text ends at the last closing brace without a line break, so whatever is written next has
  // to bring its own. In bounceEaseOut the constants belong together: 7.5625 is 2.75 squared, so
  // both arcs that meet at t = 1/2.75 give 1 there, the second as 0.25 + 0.75. Changing one of
  // them alone makes the curve jump.
  out << text;
}

}  // namespace CanvasExport
