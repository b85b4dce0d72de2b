#pragma once

// Call from initTestCase of a GUI test: the German set-up and fonts of the programs, and
// closing a window never ends the test's event loops.
namespace GuiTestSetup {

void configure();

} // namespace GuiTestSetup
