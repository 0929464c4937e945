// LumetraAnimation.js Version 1.4
// Animation support for the Lumetra Export Plug-In
// By Corvantis (https://www.corvantis.example)

// Default time source of every clock
var timeProvider = new standardClock();

// Every clock of the page, in order of creation
var clocks = new Array();

// Animation clock: turns elapsed time into a value through a timing function
function clock(duration, delay, direction, reverses, iterations, timingFunction, range, multiplier, offset) {

  // Configuration
  this.timeProvider = timeProvider;                 // time source
  this.duration = duration;                         // seconds per iteration
  this.delay = delay;                               // seconds before the first iteration
  this.direction = direction;                       // -1 backward, 1 forward
  this.reverses = reverses;                         // direction alternates between iterations
  this.iterations = iterations;                     // number of iterations, 0 endless
  this.timingFunction = timingFunction;             // maps 0.0..1.0 to the eased fraction
  this.multiplier = (range * multiplier);           // scale of the eased fraction
  this.offset = (range * offset);                   // added after scaling

  // Back to the state of a new clock
  this.reset = function () {
    this.startTime = 0;                             // tick at which the current run began
    this.stopTime = 0;                              // tick of the last stop
    this.lastTime = 0;                              // tick of the last computed update
    this.baseDirection = this.direction;            // direction of even iterations
    this.d = this.baseDirection;                    // direction of the current iteration
    this.t = (this.baseDirection == 1 ? 0.0 : 1.0); // position within the iteration
    this.i = 0;                                     // index of the current iteration
    this.isRunning = false;                         // running
    this.isFinished = false;                        // the whole run is over
    this.value = 0.0;                               // the clock's output
  }
  this.reset();

  // Events
  this.started = new customEvent("started");        // fired by start
  this.stopped = new customEvent("stopped");        // fired by stop
  this.iterated = new customEvent("iterated");      // fired when an iteration begins
  this.finished = new customEvent("finished");      // fired when the run is over

  // Start, or go on from where the clock stopped
  this.start = function () {
    if (!this.isRunning && !this.isFinished) {
      this.startTime = this.timeProvider.ticks() - (this.stopTime - this.startTime);
      this.isRunning = true;
      this.started.fire(null, { message: this.started.eventName });
    }
  }

  // Start again from the beginning, also after the clock finished
  this.restart = function () {
    this.reset();
    this.start();
  }

  // Pause
  this.stop = function () {
    if (this.isRunning && !this.isFinished) {
      this.stopTime = this.timeProvider.ticks();
      this.isRunning = false;
      this.stopped.fire(null, { message: this.stopped.eventName });
    }
  }

  // Pause when running, start otherwise
  this.toggle = function () {
    if (!this.isFinished) {
      if (this.isRunning) {
        this.stop();
      }
      else {
        this.start();
      }
    }
  }

  // Back to the beginning of the current iteration
  this.rewind = function () {
    if (this.isRunning && !this.isFinished) {
      this.jumpTo(this.i);
    }
  }

  // On to the beginning of the next iteration
  this.fastForward = function () {
    if (this.isRunning && !this.isFinished) {
      this.jumpTo(this.i + 1);
    }
  }

  // Turn around in place
  this.reverse = function () {
    if (this.isRunning && !this.isFinished) {
      this.baseDirection = -this.baseDirection;
      var position = this.i + (this.d == -1.0 ? this.t : (1.0 - this.t));
      this.jumpTo(position);
    }
  }

  // Stand at the beginning of an iteration, which may be fractional
  this.jumpTo = function(iteration) {
    var now = this.timeProvider.ticks();
    var ticksPerSecond = this.timeProvider.ticksPerSecond();
    var iterationTime = (this.delay * ticksPerSecond) + 
                        ((iteration * this.duration) * ticksPerSecond);
    this.startTime = (now - iterationTime);
  }

  // Per-frame step
  this.update = updateClock;

  // Value at the start
  this.value = (this.timingFunction(this.t) * this.multiplier) + this.offset;

  // Register for the global update
  clocks.push(this);
}

// Step of one clock to the current time
function updateClock() {
  if (this.isRunning && !this.isFinished) {

    // Nothing to do while the time stands still
    var now = this.timeProvider.ticks();
    if (now != this.lastTime) {

      // Elapsed seconds
      var elapsed = (now - this.startTime) / this.timeProvider.ticksPerSecond();

      // Iterations run, none during the delay
      var iterations = (elapsed - this.delay) / this.duration;
      if (iterations < 0.0) {
        iterations = 0.0;
      }

      // A new iteration began
      var currentIteration = Math.floor(iterations);
      if (currentIteration != this.i) {
        this.iterated.fire(null, { message: this.iterated.eventName });
      }

      // Position within the iteration
      this.t = iterations - currentIteration;

      // A finite clock ends with its last iteration
      if (this.iterations != 0 && currentIteration >= this.iterations) {
        currentIteration = this.iterations - 1;
        this.t = 1.0;
        this.stop();
        this.isFinished = true;
        this.finished.fire(null, { message: this.finished.eventName });
      }
      this.i = currentIteration;

      // Direction of this iteration
      if (this.reverses) {
        if ((Math.floor(this.i) % 2) == 0) {
          this.d = this.baseDirection;
        }
        else {
          this.d = -this.baseDirection;
        }
      }
      else {
        this.d = this.baseDirection;
      }

      // Backward iterations run from the end
      if (this.d == -1) {
        this.t = (1.0 - this.t);
      }

      // New value
      this.value = (this.timingFunction(this.t) * this.multiplier) + this.offset;
      this.lastTime = now;
    }
  }
}

// Step of every clock
function updateAllClocks() {
  var clockCount = clocks.length;
  for (var i = 0; i < clockCount; i++) {
    clocks[i].update();
  }
}

// Time source of the system clock, in milliseconds
function standardClock() {

  // Current time
  this.ticks = function() {

    return new Date().getTime();
  }

  // Ticks in one second
  this.ticksPerSecond = function() {

    return 1000;
  }
}

// Event that calls its subscribers
function customEvent() {
  this.eventName = arguments[0];
  this.subscribers = new Array();

  // Add a subscriber once
  this.subscribe = function(fn) {
    if (this.subscribers.indexOf(fn) == -1) {
      this.subscribers.push(fn);
    }
  };

  // Call every subscriber in order
  this.fire = function(sender, eventArgs) {
    if (this.subscribers.length > 0) {
      for (var i = 0; i < this.subscribers.length; i++) {
        this.subscribers[i](sender, eventArgs);
      }
    }
  };
};

// Per-frame step of a motion-path animation: position and direction of travel from its clock
function updatePath() {
  var clock = this.pathClock;
  var t = clock.value;
  if (t != this.lastValue) {

    // Stay on the path
    if (t < 0.0 || t > (this.linear.length - 1)) {
      t = (t < 0.0) ? 0.0 : (this.linear.length - 1);
    }

    // Sample at or before the position, and the fraction on to the next one
    var tIndex = Math.floor(t);
    var d = (t - tIndex);

    // Both samples, the second equal to the first at the end of the path
    var segment1Index = this.linear[tIndex][0];
    var u1 = this.linear[tIndex][1];
    var t1 = this.linear[tIndex][2];
    var segment2Index = segment1Index;
    var u2 = u1;
    var t2 = t1;
    if ((tIndex + 1) < (this.linear.length))
    {
      var segment2Index = this.linear[(tIndex + 1)][0];
      var u2 = this.linear[(tIndex + 1)][1];
      var t2 = this.linear[(tIndex + 1)][2];
    }

    // Curve parameter between the two samples
    var segmentIndex = segment1Index;
    var u = 0.0;
    if (segment1Index == segment2Index)
    {
      u = (d * (u2 - u1)) + u1;
    }
    else
    {

      // The samples straddle the end anchor of the first segment
      var deltaT = t2 - t1;
      var tDistance = d * deltaT;
      var segment1T = (this.segmentT[segment1Index] - t1);
      if ((t1 + tDistance) < this.segmentT[segment1Index])
      {
        var p = (segment1T == 0 ? 0 : tDistance / segment1T);
        u = ((1.0 - u1) * p) + u1;
      }
      else
      {
        segmentIndex = segment2Index;
        var segment2T = (t2 - this.segmentT[segment1Index]);
        var tRemaining = tDistance - segment1T;
        var p = (segment2T == 0 ? 0 : tRemaining / segment2T);
        u = p * u2;
      }
    }

    // Position on the curve
    this.x = bezier(u,
                    this.points[segmentIndex][0][0],
                    this.points[segmentIndex][1][0],
                    this.points[segmentIndex][2][0],
                    this.points[segmentIndex][3][0]);
    this.y = bezier(u,
                    this.points[segmentIndex][0][1],
                    this.points[segmentIndex][1][1],
                    this.points[segmentIndex][2][1],
                    this.points[segmentIndex][3][1]);

    // Direction of travel, against a reference point on the segment
    var qx = 0.0;
    var qy = 0.0;
    if (u == 0.0) {
      qx = this.points[segmentIndex][1][0];
      qy = this.points[segmentIndex][1][1];
      this.orientation = followOrientation(this.x, this.y, qx, qy, clock.d);
    }
    else if (u == 1.0) {
      qx = this.points[segmentIndex][2][0];
      qy = this.points[segmentIndex][2][1];
      this.orientation = followOrientation(qx, qy, this.x, this.y, clock.d);
    }
    else {
      qx = quadratic(u,
                     this.points[segmentIndex][0][0],
                     this.points[segmentIndex][1][0],
                     this.points[segmentIndex][2][0]);
      qy = quadratic(u,
                     this.points[segmentIndex][0][1],
                     this.points[segmentIndex][1][1],
                     this.points[segmentIndex][2][1]);
      this.orientation = followOrientation(qx, qy, this.x, this.y, clock.d);
    }

    // Value shown
    this.lastValue = t;
  }

  // On to the next frame
  clock.update();
}

// Angle of travel between two points, turned around when travelling backward
function followOrientation(x1, y1, x2, y2, direction) {
  if (direction == 1) {
    return slope(x1, y1, x2, y2);
  }
  else {
    return slope(x2, y2, x1, y1);
  }
}

// One coordinate of a cubic Bezier curve
function bezier(u, p0, p1, p2, p3) {
  return Math.pow(u, 3) * (p3 + 3 * (p1 - p2) - p0)
         + 3 * Math.pow(u, 2) * (p0 - 2 * p1 + p2)
         + 3 * u * (p1 - p0) + p0;
}

// One coordinate of a quadratic Bezier curve
function quadratic(u, p0, p1, p2) {
  u = Math.max(Math.min(1.0, u), 0.0);
  return Math.pow((1.0 - u), 2) * p0 +
         2 * u * (1.0 - u) * p1 +
         u * u * p2;
}

// Angle of the vector from the first point to the second
function slope(x1, y1, x2, y2) {
  var dx = (x2 - x1);
  var dy = (y2 - y1);
  return Math.atan2(dy, dx);
}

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
}