#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;
class LoadContext;

// How a field of type M is read from a template. Specialisations live in
// engine/scene/FieldCodec.h; each reports problems through the LoadContext and returns false.
//   static bool Read(const Json& value, M& out, LoadContext& context);
template <class M>
struct FieldCodec;

// The static argument a template may give a bound method.
using MethodArgument = std::variant<std::monostate, int, float, bool, std::string>;

struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const Json&, LoadContext&)> read;
};

struct MethodInfo {
    std::string name;
    size_t argumentIndex = 0;  // which MethodArgument alternative it takes (0 = none)
    std::function<void(Component&, const MethodArgument&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(GameObject&)> add;  // null for built-in transforms
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    const TypeInfo* base = nullptr;

    const FieldInfo* FindField(const std::string& field) const;
    const MethodInfo* FindMethod(const std::string& method) const;
    bool Is(const TypeInfo& other) const;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    // A serialized field read by its codec.
    template <class M, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(const std::string& name, M C::*member) {
        m_info.fields.push_back({name, [member](Component& c, const Json& value, LoadContext& context) {
                                     return FieldCodec<M>::Read(value, static_cast<T&>(c).*member, context);
                                 }});
        return *this;
    }
    // A field with its own reader (a setter, a computed layout).
    TypeBuilder& Field(const std::string& name, std::function<bool(T&, const Json&, LoadContext&)> read) {
        m_info.fields.push_back({name, [read = std::move(read)](Component& c, const Json& value, LoadContext& context) {
                                     return read(static_cast<T&>(c), value, context);
                                 }});
        return *this;
    }

    // Methods a template may bind to a widget event.
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const std::string& name, void (C::*method)()) {
        m_info.methods.push_back({name, 0, [method](Component& c, const MethodArgument&) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const std::string& name, void (C::*method)(int)) {
        return Bind<int, 1>(name, method);
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const std::string& name, void (C::*method)(float)) {
        return Bind<float, 2>(name, method);
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const std::string& name, void (C::*method)(bool)) {
        return Bind<bool, 3>(name, method);
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const std::string& name, void (C::*method)(const std::string&)) {
        return Bind<std::string, 4>(name, method);
    }

private:
    template <class A, size_t Index, class M>
    TypeBuilder& Bind(const std::string& name, M method) {
        m_info.methods.push_back({name, Index, [method](Component& c, const MethodArgument& argument) {
                                      if (const A* a = std::get_if<A>(&argument)) (static_cast<T&>(c).*method)(*a);
                                  }});
        return *this;
    }

    TypeInfo& m_info;
};

// Component types by name, for templates and scenes. Each folder registers its types
// explicitly in one function, so nothing depends on static initialisers.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Registers T under `name`; fields and methods of a registered base type are inherited
    // when `Base` is given.
    template <class T, class Base = void>
    TypeBuilder<T> Add(const std::string& name) {
        TypeInfo& info = NewType(name, typeid(T));
        if constexpr (!std::is_void_v<Base>) info.base = Find(std::type_index(typeid(Base)));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.add = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
        }
        return TypeBuilder<T>(info);
    }

    // Registers T with the surface it declares beside itself, in its own source:
    //   static void Describe(engine::TypeBuilder<T>& type);
    // A type without fields or bindable methods declares nothing. A folder's registration is
    // then a plain list of Register calls.
    template <class T, class Base = void>
    void Register(const std::string& name) {
        TypeBuilder<T> builder = Add<T, Base>(name);
        if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    }

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    // The registered name of a component's exact type, or empty.
    std::string NameOf(const Component& component) const;
    bool IsEmpty() const { return m_types.empty(); }
    void Clear();

private:
    TypeInfo& NewType(const std::string& name, std::type_index type);
    std::vector<std::unique_ptr<TypeInfo>> m_types;
};

}  // namespace engine
