    // Debug clock
    function debugClock() {
      // Mouse position over the canvas
      this.mouseX = 0;
      this.mouseY = 0;
      // Time window, taken from the vertical position of the last click
      this.resetMouse = true;
      this.y = 0.0;
      this.timeRange = 0.0;
      // Milliseconds picked by the horizontal position inside the window
      this.ticks = function() {
        // A click asks for a new window    
        if (this.resetMouse) {
          this.y = this.mouseY;
          this.timeRange = (this.y / canvas.height) * 120;
          this.resetMouse = false;
        }
        return ((this.mouseX / canvas.width) * this.timeRange * 1000);
      }
      // Ticks in one second
      this.ticksPerSecond = function() {
        return 1000;
      }
    }

    function setDebugClock() {
      debug.resetMouse = true;
    }

    function getMouseLocation(e) {
      debug.mouseX = e.clientX + document.body.scrollLeft +
                     document.documentElement.scrollLeft - canvas.offsetLeft;
      debug.mouseY = e.clientY + document.body.scrollTop +
                     document.documentElement.scrollTop - canvas.offsetTop;
    }