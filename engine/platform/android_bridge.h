#pragma once
// The bridge to Android classes: static calls and static field reads on a
// class, instance calls on an object. This build runs on the desktop, where
// no Android class exists: every class reports itself absent and answers
// null. Tests install fake classes that answer.
//
//   AndroidJavaClass player(AndroidBridge::kPlayerClass);
//   auto activity = player.GetStatic<AndroidJavaObjectPtr>("currentActivity");
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class AndroidJavaObject;
using AndroidJavaObjectPtr = std::shared_ptr<AndroidJavaObject>;
// Null, or a value of one of the types the game passes and reads.
using AndroidJavaValue = std::variant<std::monostate, bool, int, std::string, AndroidJavaObjectPtr>;
using AndroidJavaArgs = std::vector<AndroidJavaValue>;

// The value as T, or T's empty value when it is null or of another type.
template <class T>
T AndroidValueAs(const AndroidJavaValue& v) {
    if (const T* p = std::get_if<T>(&v)) return *p;
    return T{};
}

// An object on the Android side (only fakes exist on the desktop).
class AndroidJavaObject {
public:
    virtual ~AndroidJavaObject() = default;
    virtual AndroidJavaValue Invoke(const std::string& method, const AndroidJavaArgs& args) = 0;

    template <class T, class... A>
    T Call(const std::string& method, A&&... args) {
        return AndroidValueAs<T>(Invoke(method, AndroidJavaArgs{AndroidJavaValue(std::forward<A>(args))...}));
    }
};

// A fake class: what its static methods answer and its static fields hold.
struct AndroidClassFake {
    std::function<AndroidJavaValue(const std::string& method, const AndroidJavaArgs& args)> callStatic;
    std::map<std::string, AndroidJavaValue> staticFields;
};

class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className);

    const std::string& className() const { return name_; }
    // False on the desktop unless a fake of this class is installed.
    bool exists() const;

    AndroidJavaValue InvokeStatic(const std::string& method, const AndroidJavaArgs& args) const;
    AndroidJavaValue GetStaticValue(const std::string& field) const;

    template <class T, class... A>
    T CallStatic(const std::string& method, A&&... args) const {
        return AndroidValueAs<T>(
            InvokeStatic(method, AndroidJavaArgs{AndroidJavaValue(std::forward<A>(args))...}));
    }
    template <class T>
    T GetStatic(const std::string& field) const {
        return AndroidValueAs<T>(GetStaticValue(field));
    }

private:
    std::string name_;
};

class AndroidBridge {
public:
    // The engine's player class; its static field "currentActivity" holds the activity.
    static constexpr const char* kPlayerClass = "org.zandorin.engine.Player";

    static void InstallClass(const std::string& className, AndroidClassFake fake);
    static void RemoveAll();
};

}  // namespace engine
