#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace brindle {

enum class LogLevel { Info, Warning, Error };

/// The game's log. Lines go to standard error unless a `LogCapture` takes them.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    /// For what must never happen: an unexpected error fails a test and ends a playtest.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view line);
    static void Print(LogLevel level, std::string_view line);
};

/// Takes the log's lines for as long as it lives. Captures nest; the newest one wins.
class LogCapture {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogCapture(Sink sink);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

private:
    friend class Log;

    static inline LogCapture* _newest = nullptr;
    Sink _sink;
    LogCapture* _previous;
};

}  // namespace brindle
