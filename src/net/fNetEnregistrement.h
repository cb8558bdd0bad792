#pragma once
// The account dialog: creates an account or logs in, with a connection test
// that offers a proxy when the service cannot be reached.

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

namespace ostralune {

class TfmNetEnregistrement : public QDialog {
 public:
  // `testerConnexion` gives the text answer of the connection test, empty
  // when the service could not be reached.
  explicit TfmNetEnregistrement(std::function<std::string()> testerConnexion, QWidget* parent = nullptr);

  // OK: closes only when the login, e-mail and password pass their checks.
  void bOKClick();
  // Shows the service's answer, or offers the proxy panel.
  void bTesterClick();
  // Stores the proxy and tests again with it.
  void Button3Click();
  // The proxy panel, in the place of the account's explanation.
  void MontrerProxy(bool montrer);

  QLabel* Image1;
  QLabel* Label3;
  QLabel* Label5;
  QLineEdit* eLogin;
  QLabel* Label2;
  QLineEdit* ePass;
  QCheckBox* cbMemorise;
  QLabel* Label1;
  QLineEdit* eEmail;
  QLabel* Label4;
  QFrame* pProxy;
  QLabel* Label6;
  QLabel* Label7;
  QLineEdit* eProxy;
  QLabel* Label8;
  QLineEdit* eProxyPort;
  QPushButton* Button3;
  QPushButton* bTester;
  QPushButton* bOK;
  QPushButton* Button2;
  std::function<std::string()> TesterConnexion;
};

// The dialog pre-filled with the three texts. OK: true, with the texts as
// edited and whether to remember the password. Cancel: false, the arguments
// unchanged.
bool DemanderCompte(std::string& login, std::string& email, std::string& pass, bool& memoriser,
                    std::function<std::string()> testerConnexion, QWidget* parent = nullptr);

}  // namespace ostralune
