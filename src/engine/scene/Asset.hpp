#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Owner.hpp"

namespace brindle {

class Fields;
class Value;

/// Designer data that belongs to no scene: a document with a "type". It is loaded once, on first use, and
/// lives until the application quits, so a plain pointer to it is always safe and it may hold state.
class Asset : public Owner {
public:
    /// The last part of its path; empty for an asset written in place.
    std::string Name() const;
    std::string Path() const override { return _path; }

    virtual void Describe(Fields&) {}
    /// After the fields were read without a fault.
    virtual void OnLoaded() {}

private:
    friend class Library;

    std::string _path;
};

/// The asset that a value names by path, or writes in place (where "type" defaults to `expected`).
Asset* ReadAsset(const Value& value, const std::type_info& expected);
void ReportWrongAsset(const Value& value, const std::type_info& expected);

template <class T>
    requires std::is_base_of_v<Asset, T>
void Read(const Value& value, T*& asset) {
    Asset* found = ReadAsset(value, typeid(T));
    asset = dynamic_cast<T*>(found);
    if (found && !asset) ReportWrongAsset(value, typeid(T));
}

}  // namespace brindle
