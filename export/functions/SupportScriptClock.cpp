// Support script text: the global variables, the clock, the clock update, the time source and the event object.
#include "export/functions/SupportScript.h"

namespace CanvasExport {
namespace {

// Every line, the first included, begins with its line break.
constexpr const char* text = R"js(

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
};)js";

}  // namespace

// The script's clock keeps a start tick instead of a running total, so resuming moves that tick by
// the length of the pause: started at 2000, stopped at 5000 and resumed at 9000, it gets 6000 and
// goes on with 3 seconds elapsed. When a finite clock ends, updateClock calls stop before it sets
// isFinished, because stop does nothing on a finished clock and the stopped event would be lost.
// The list of clocks has to exist before the first clock is built, since the constructor adds each
// clock to it; standardClock may be used above its declaration because script function
// declarations are hoisted.
void writeSupportScriptClock(std::ostream& out) {
  // An example of the update written here: with duration 2, delay 1, 3 iterations and alternating
  // direction, 3.5 elapsed seconds give 1.25 iterations, so the index is 1 and the position 0.25.
  // Index 1 is odd and runs backward, which turns the position into 0.75 before the timing
  // function sees it. At 7 seconds the count reaches 3, and the clock is held at index 2, position
  // 1.0, so that it rests on the end of its last iteration instead of the start of a fourth. The
  // text ends without a line break, so whatever follows must bring its own.
  out << text;
}

}  // namespace CanvasExport
