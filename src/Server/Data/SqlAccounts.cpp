#include "Server/Data/SqlStatements.h"

std::optional<Account> SqlStore::ReadAccount(Statement& statement, const std::string& by)
{
    std::optional<Account> account;
    statement.Read({Text(by)}, [&](const QSqlQuery& row) {
        account = Account{row.value(0).toString().toStdString(), row.value(1).toString().toStdString(),
                          row.value(2).toString().toStdString()};
    });
    return account;
}

std::optional<std::string> SqlStore::ReadText(Statement& statement, const std::string& by)
{
    std::optional<std::string> text;
    statement.Read({Text(by)}, [&](const QSqlQuery& row) { text = row.value(0).toString().toStdString(); });
    return text;
}

std::optional<Account> SqlStore::AccountByEmail(const std::string& email)
{
    return ReadAccount(statements_->accountByEmail, email);
}

std::optional<Account> SqlStore::AccountById(const std::string& uid)
{
    return ReadAccount(statements_->accountById, uid);
}

bool SqlStore::AddAccount(const Account& account, std::int64_t now)
{
    return statements_->addAccount.Change(
               {Text(account.uid), Text(account.email), Text(account.passwordHash), qint64(now)}) == 1;
}

bool SqlStore::SetEmail(const std::string& uid, const std::string& email)
{
    return statements_->setEmail.Change({Text(email), Text(uid), Text(email), Text(uid)}) == 1;
}

std::optional<std::string> SqlStore::SessionAccount(const std::string& tokenHash, std::int64_t usedSince)
{
    std::optional<std::string> uid;
    statements_->sessionAccount.Read({Text(tokenHash), qint64(usedSince)},
                                     [&](const QSqlQuery& row) { uid = row.value(0).toString().toStdString(); });
    return uid;
}

void SqlStore::AddSession(const std::string& tokenHash, const std::string& uid, std::int64_t now)
{
    statements_->addSession.Change({Text(tokenHash), Text(uid), qint64(now), qint64(now)});
    statements_->trimSessions.Change({Text(uid), Text(uid), kMostSessionsPerAccount});
}

void SqlStore::NoteSessionUse(const std::string& tokenHash, std::int64_t now)
{
    statements_->useSession.Change({qint64(now), Text(tokenHash), qint64(now - kUseResolutionMs)});
}

void SqlStore::NoteDeviceUse(const std::string& device, std::int64_t now)
{
    statements_->useDevice.Change({qint64(now), Text(device), qint64(now - kUseResolutionMs)});
}

void SqlStore::ForgetUnusedBefore(std::int64_t time)
{
    statements_->forgetSessions.Change({qint64(time)});
    statements_->forgetDevices.Change({qint64(time)});
}

std::optional<std::string> SqlStore::DeviceSecretHash(const std::string& device)
{
    return ReadText(statements_->deviceSecretHash, device);
}

void SqlStore::AddDevice(const std::string& device, const std::string& secretHash, std::int64_t now)
{
    statements_->addDevice.Change({Text(device), Text(secretHash), qint64(now), qint64(now)});
}
