// OpenGL ES 3.0 itself. Only source files that draw include this.
#pragma once

#include <GLES3/gl3.h>
