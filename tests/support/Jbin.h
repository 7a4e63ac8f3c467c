#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace lanehold {

/// A JBIN document under construction: `Jbin::object({{"name", "root"}, {"x", 1.5}})`.
class Jbin {
public:
    using Member = std::pair<std::string, Jbin>;

    Jbin(std::nullptr_t = nullptr) {}
    Jbin(int value);
    Jbin(double value);
    Jbin(const std::string& text);
    Jbin(const char* text) : Jbin(std::string(text)) {}
    static Jbin array(std::initializer_list<Jbin> items = {});
    static Jbin object(std::initializer_list<Member> members = {});

    /// Makes this an object and finds the member, adding a null one if need be.
    Jbin& operator[](const std::string& name);
    /// Makes this an array and appends.
    void add(Jbin item);

    /// The whole file, with this as its root.
    std::string bytes() const { return "JBIN" + encoded(); }

private:
    std::string encoded() const;

    char type_ = 'N';
    std::string payload_;
    /// An array's items have no names.
    std::vector<std::string> names_;
    std::vector<Jbin> children_;
};

}  // namespace lanehold
