    function plotAnchorPoints(ctx) {

      ctx.save();
      ctx.fillStyle = "rgb(255, 0, 0)";

      var animation;
      var animationCount = animations.length;
      for (var a = 0; a < animationCount; a++) {
        animation = animations[a];
        var pointCount = animation.points.length;
        for (var i = 0; i < pointCount; i++) {
          ctx.fillRect(animation.points[i][0][0] - 2, animation.points[i][0][1] - 2, 5, 5);
        }
      }
      // Final anchor point
      ctx.fillRect(animation.points[(animation.points.length - 1)][3][0] - 2,
                   animation.points[(animation.points.length - 1)][3][1] - 2, 5, 5);
      ctx.restore();
    }

    function plotLinearPoints(ctx) {
      ctx.save();
      ctx.fillStyle = "rgb(0, 0, 255)";
      var animationCount = animations.length;
      for (var a = 0; a < animationCount; a++) {
        var animation = animations[a];
        var linearCount = animation.linear.length;
        for (var i = 0; i < linearCount; i++) {
          var segmentIndex = animation.linear[i][0];
          var u = animation.linear[i][1];
          var x = bezier(u,
                         animation.points[segmentIndex][0][0],
                         animation.points[segmentIndex][1][0],
                         animation.points[segmentIndex][2][0],
                         animation.points[segmentIndex][3][0]);
          var y = bezier(u,
                         animation.points[segmentIndex][0][1],
                         animation.points[segmentIndex][1][1],
                         animation.points[segmentIndex][2][1],
                         animation.points[segmentIndex][3][1]);
          ctx.fillRect(x - 1, y - 1, 3, 3);
        }
      }
      ctx.restore();
    }