// A control without a native view that only holds a web address.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CDV_Control.h"

class CDV_ControlUrl : public CDV_Control
{
public:
  CDV_ControlUrl();
  ~CDV_ControlUrl() override;

  // Creates nothing: false.
  bool Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text) override;
  bool OnInit() override;

  // With a non-null text: keeps a copy as the address; answers whether the text was non-null.
  bool SetUrl(const char* url);
  const std::string& GetUrl() const { return m_strUrl; }

protected:
  std::string m_strUrl;
};
