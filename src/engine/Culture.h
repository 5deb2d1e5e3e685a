#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Number and date conventions of a culture, taken from ICU.
class Culture {
 public:
  // "tr-TR", "en-US", "tr_TR.UTF-8", "C" ... Unknown or empty names give the invariant culture.
  static Culture FromName(std::string_view name);
  // LC_ALL, then LC_MESSAGES, then LANG.
  static Culture FromEnvironment();
  static Culture Invariant();
  // The current Engine's culture.
  static const Culture& current();

  const std::string& name() const { return name_; }  // BCP 47, e.g. "tr-TR"
  const std::string& decimalSeparator() const { return decimal_; }
  const std::string& groupSeparator() const { return group_; }
  const std::string& negativeSign() const { return minus_; }
  // Digits in the group next to the decimal separator, and in every group further left
  // (3 and 3 mostly; 3 and 2 in Hindi, "12,34,567").
  int groupSize() const { return groupSize_; }
  int secondaryGroupSize() const { return secondaryGroupSize_; }
  // The separators of the culture's date and time patterns ("." and ":" in Turkish), what
  // "/" and ":" stand for in a custom pattern such as "dd/MM/yyyy HH:mm".
  const std::string& dateSeparator() const { return dateSep_; }
  const std::string& timeSeparator() const { return timeSep_; }
  // Upper-casing by the culture's rules ("i" becomes "İ" in Turkish).
  std::string ToUpper(std::string_view text) const;
  // The general date and time text (short date, long time) of a local moment in ticks, and
  // its reading; nullopt when the text does not parse.
  std::string FormatDateTime(int64_t localTicks) const;
  std::optional<int64_t> ParseDateTime(std::string_view text) const;

 private:
  struct Formats;
  static std::shared_ptr<const Formats> MakeFormats(const std::string& icuLocale);
  const Formats& formats() const;

  std::string name_;
  std::string icuLocale_;
  std::string decimal_ = ".";
  std::string group_ = ",";
  std::string minus_ = "-";
  std::string dateSep_ = "/";
  std::string timeSep_ = ":";
  int groupSize_ = 3;
  int secondaryGroupSize_ = 3;
  mutable std::shared_ptr<const Formats> formats_;  // shared by copies
};

}  // namespace engine
