#include "load/Worker.h"

namespace Load {

Worker::Worker() : context_(new QObject)
{
    context_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
    thread_.start();
}

Worker::~Worker()
{
    thread_.quit();
    thread_.wait();
}

void Worker::Post(std::function<void()> work)
{
    QMetaObject::invokeMethod(context_, std::move(work), Qt::QueuedConnection);
}

void Worker::Run(std::function<void()> work)
{
    QMetaObject::invokeMethod(context_, std::move(work), Qt::BlockingQueuedConnection);
}

} // namespace Load
