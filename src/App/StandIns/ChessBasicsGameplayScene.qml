import Krevelon.App

StandInScreen {}
