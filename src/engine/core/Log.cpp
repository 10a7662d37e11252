/*
 * Sends each line to the newest capture, or to standard error when there is none. A sink that
 * passes lines on must call `Print`, since `Write` would lead back to it.
 */
#include "engine/core/Log.hpp"

#include <cstdio>
#include <utility>

namespace brindle {

void Log::Write(LogLevel level, std::string_view line) {
    if (LogCapture::_newest) {
        LogCapture::_newest->_sink(level, line);
    } else {
        Print(level, line);
    }
}

void Log::Print(LogLevel level, std::string_view line) {
    std::string_view label;
    if (level == LogLevel::Warning) label = "warning: ";
    if (level == LogLevel::Error) label = "error: ";
    // Not fmt::print, which throws when the stream has been closed.
    std::fputs(fmt::format("{}{}\n", label, line).c_str(), stderr);
}

LogCapture::LogCapture(Sink sink) : _sink(std::move(sink)), _previous(std::exchange(_newest, this)) {}

// Captures must end in reverse order of creation, because this reinstates the one before.
LogCapture::~LogCapture() {
    _newest = _previous;
}

}  // namespace brindle
