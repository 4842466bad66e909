/*
 * Keeps a process-wide table from window name to factory. Windows register themselves by name, and
 * callers look a factory up by name or remove it.
 */
#include "ui/child_windows.h"

#include <map>

namespace hoofline {
namespace {

std::map<std::string, ChildWindowFactory>& registry()
{
    // A function-local static exists on first use, even when registration runs from another file's
    // static initialiser.
    static std::map<std::string, ChildWindowFactory> factories;
    return factories;
}

} // namespace

bool registerChildWindow(const std::string& name, ChildWindowFactory factory)
{
    // Registering a name again replaces the earlier factory. The constant true lets a registration
    // initialise a static bool.
    registry()[name] = std::move(factory);
    return true;
}

ChildWindowFactory findChildWindow(const std::string& name)
{
    auto it = registry().find(name);
    // An unknown name gives an empty factory, which callers can test before calling.
    return it == registry().end() ? ChildWindowFactory{} : it->second;
}

void unregisterChildWindow(const std::string& name) { registry().erase(name); }

} // namespace hoofline
