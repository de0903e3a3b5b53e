#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/SaveValue.h"

// The saved members of one saveable, declared by its class in a Describe list:
//
//   void DescribeSaved(SaveMembers& m) override {
//       m.Field("appVersion", appVersion);   // the class's own, in declaration order
//       Base::DescribeSaved(m);              // then the inherited ones
//   }
//
// A record lists every field first, then every property, each in the order declared.
class SaveMembers {
public:
    struct Member {
        std::string name;
        std::function<engine::Json()> write;
        // Converts a JSON value into a pending assignment; throws when it does not convert.
        std::function<std::function<void()>(const engine::Json&)> read;
    };

    template <typename T>
    void Field(std::string_view name, T& member) {
        fields.push_back(
            {std::string(name), [&member] { return SaveValue::ToJson(member); },
             [&member](const engine::Json& json) {
                 T value = member;
                 SaveValue::FromJson(json, value);
                 return std::function<void()>(
                     [&member, v = std::move(value)]() mutable { member = std::move(v); });
             }});
    }

    template <typename T>
    void Property(std::string_view name, std::function<T()> get, std::function<void(T)> set) {
        properties.push_back({std::string(name), [get] { return SaveValue::ToJson(get()); },
                              [get, set](const engine::Json& json) {
                                  T value = get();
                                  SaveValue::FromJson(json, value);
                                  return std::function<void()>(
                                      [set, v = std::move(value)] { set(v); });
                              }});
    }

    // Fields, then properties.
    std::vector<const Member*> All() const;

    std::vector<Member> fields;
    std::vector<Member> properties;
};
