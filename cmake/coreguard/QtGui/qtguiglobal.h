// Placed first on the include path of the core library: core is widget-free.
#error "The core library must not include QtGui headers; move this code to the gui library."
