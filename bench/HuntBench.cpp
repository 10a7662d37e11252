#include <iostream>
#include <sstream>

#include <benchmark/benchmark.h>
