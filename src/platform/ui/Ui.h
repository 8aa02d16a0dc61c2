#pragma once

class Batcher;

/// The UI's part in a frame.
namespace Ui {

/// Before the updates: hands the frame's input to the elements under the fingers.
void HandleInput();
/// After the updates: does the layout that they made necessary.
void LayOut();
/// Draws every canvas over what the batcher's pass holds so far, and the screen labels over them.
void Draw(Batcher& batcher);

}  // namespace Ui
