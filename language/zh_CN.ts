<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>Delmor_AddLinkDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AddLink</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Delmor_AddMarketLinkAppDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Application uri:</source>
        <translation>应用 URI：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Market Application</source>
        <translation>添加市场应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Delmor_AddThirdPartyAppletDialog</name>
    <message>
        <source>Detect applet in this apk, please appoint it's width and height!</source>
        <translation>此 APK 带有小部件，请指定它的宽度和高度！</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>*90 Pixel (width limit is 450px)</source>
        <translation>*90 像素（宽度上限 450 像素）</translation>
    </message>
    <message>
        <source>*68 Pixel (height limit is 204px)</source>
        <translation>*68 像素（高度上限 204 像素）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Delmor_AddThirdPartyDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>Icon or apk not exist,Please check!</source>
        <translation>图标或 APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Delmor_Menu</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>icon-animation:</source>
        <translation>图标动画：</translation>
    </message>
    <message>
        <source>display-name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>zoomin</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomax</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>config-file:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>zylapp</source>
        <translation>zylapp</translation>
    </message>
    <message>
        <source>arg:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Boot:</source>
        <translation>开机启动：</translation>
    </message>
    <message>
        <source>Not boot</source>
        <translation>不启动</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Boot after network connection</source>
        <translation>联网后启动</translation>
    </message>
    <message>
        <source>Disable Home Button:</source>
        <translation>禁用主页键：</translation>
    </message>
    <message>
        <source>addSubmenu</source>
        <translation>添加子菜单</translation>
    </message>
    <message>
        <source>add3rdApp</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>AddSubmenu</source>
        <translation>添加子菜单</translation>
    </message>
    <message>
        <source>Operation Error</source>
        <translation>操作错误</translation>
    </message>
    <message>
        <source>Can not move applet in to Folder,Place on top.</source>
        <translation>不能把小部件移入文件夹，请放在顶层。</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>/home</source>
        <translation>/home</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>Add Third-Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>apk not supported or parse error, please contact with us to help resolve this problem.</source>
        <translation>不支持此 APK 或解析出错，请联系我们协助解决。</translation>
    </message>
    <message>
        <source>The APK file cannot be copied into the package.</source>
        <translation>无法把 APK 文件复制到包中。</translation>
    </message>
    <message>
        <source>An application is being added. Please wait until it has been added.</source>
        <translation>正在添加应用，请等添加完成。</translation>
    </message>
    <message>
        <source>the import of an application</source>
        <translation>应用导入</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>市场</translation>
    </message>
    <message>
        <source>Gallery3D</source>
        <translation>3D 图库</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Factory Functions</source>
        <translation>工厂功能</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Weather_applet</source>
        <translation>天气小部件</translation>
    </message>
    <message>
        <source>Account_applet</source>
        <translation>账号小部件</translation>
    </message>
    <message>
        <source>RSSNews_applet</source>
        <translation>RSS 新闻小部件</translation>
    </message>
    <message>
        <source>RunningApp_applet</source>
        <translation>运行中的应用小部件</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>MediaPlayer</source>
        <translation>媒体播放器</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>Esquin::Esquin_ConfigWidget</name>
    <message>
        <source>contactsSetting:</source>
        <translation>联系人设置：</translation>
    </message>
    <message>
        <source>LayoutSetting:</source>
        <translation>布局设置：</translation>
    </message>
    <message>
        <source>ScreenSetting:</source>
        <translation>屏幕设置：</translation>
    </message>
    <message>
        <source>TaskbarSetting:</source>
        <translation>任务栏设置：</translation>
    </message>
    <message>
        <source>ScreenSaverSetting:</source>
        <translation>屏保设置：</translation>
    </message>
    <message>
        <source>languageSetting:</source>
        <translation>语言设置：</translation>
    </message>
    <message>
        <source>widgetSetting:</source>
        <translation>小部件设置：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>Esquin_AccountWidget</name>
    <message>
        <source>account-config</source>
        <translation>account-config</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation>账号 1</translation>
    </message>
    <message>
        <source>Account 2</source>
        <translation>账号 2</translation>
    </message>
    <message>
        <source>Account 3</source>
        <translation>账号 3</translation>
    </message>
    <message>
        <source>Account 4</source>
        <translation>账号 4</translation>
    </message>
    <message>
        <source>Account 5</source>
        <translation>账号 5</translation>
    </message>
    <message>
        <source>Account 6</source>
        <translation>账号 6</translation>
    </message>
    <message>
        <source>Account Active :</source>
        <translation>账号激活：</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>账号名称：</translation>
    </message>
    <message>
        <source>SIP Server :</source>
        <translation>SIP 服务器：</translation>
    </message>
    <message>
        <source>Secondary SIP Server :</source>
        <translation>备用 SIP 服务器：</translation>
    </message>
    <message>
        <source>SIP User ID :</source>
        <translation>SIP 用户 ID：</translation>
    </message>
    <message>
        <source>SIP Auth ID :</source>
        <translation>SIP 认证 ID：</translation>
    </message>
    <message>
        <source>SIP Auth Password :</source>
        <translation>SIP 认证密码：</translation>
    </message>
    <message>
        <source>Voice Mail User ID :</source>
        <translation>语音信箱用户 ID：</translation>
    </message>
    <message>
        <source>Display Name :</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Esquin_AddInputMethodDialog</name>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>apk not exist,Please check!</source>
        <translation>APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Esquin_AddLinkDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AddLink</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Esquin_AddMarketLinkAppDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Application uri:</source>
        <translation>应用 URI：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Market Application</source>
        <translation>添加市场应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Esquin_AddThirdPartyAppletDialog</name>
    <message>
        <source>Detect applet in this apk, please appoint it's width and height!</source>
        <translation>此 APK 带有小部件，请指定它的宽度和高度！</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>*90 Pixel (width limit is 450px)</source>
        <translation>*90 像素（宽度上限 450 像素）</translation>
    </message>
    <message>
        <source>*68 Pixel (height limit is 204px)</source>
        <translation>*68 像素（高度上限 204 像素）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Esquin_AddThirdPartyDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>Icon or apk not exist,Please check!</source>
        <translation>图标或 APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Esquin_DragWidget</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTPServer</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK(5X3)</source>
        <translation>MPK(5X3)</translation>
    </message>
    <message>
        <source>MPK(4X3)</source>
        <translation>MPK(4X3)</translation>
    </message>
    <message>
        <source>MPK(2X3)</source>
        <translation>MPK(2X3)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>模拟时钟</translation>
    </message>
    <message>
        <source>SystemSettings(5X1)</source>
        <translation>系统设置(5X1)</translation>
    </message>
    <message>
        <source>SystemSettings(3X1)</source>
        <translation>系统设置(3X1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>Bookmarks(3X2)</source>
        <translation>书签(3X2)</translation>
    </message>
    <message>
        <source>WeatherForecast</source>
        <translation>天气预报</translation>
    </message>
    <message>
        <source>Account(5X3)</source>
        <translation>账号(5X3)</translation>
    </message>
    <message>
        <source>Account(5X2)</source>
        <translation>账号(5X2)</translation>
    </message>
    <message>
        <source>Account(3X2)</source>
        <translation>账号(3X2)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>Esquin_DropIcon</name>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
</context>
<context>
    <name>Esquin_DropWidget</name>
    <message>
        <source>Right-click restore default</source>
        <translation>右键单击恢复默认</translation>
    </message>
    <message>
        <source>The applet need to be loaded first.Are you sure to load the applet?</source>
        <translation>需要先加载该小部件。确定要加载吗？</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>No more room on this Home screen.</source>
        <translation>此主屏幕已没有空间。</translation>
    </message>
    <message>
        <source>Custom menu</source>
        <translation>自定义菜单</translation>
    </message>
    <message>
        <source>Menu items can’t be repeated.</source>
        <translation>菜单项不能重复。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTPServer</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK(5X3)</source>
        <translation>MPK(5X3)</translation>
    </message>
    <message>
        <source>MPK(4X3)</source>
        <translation>MPK(4X3)</translation>
    </message>
    <message>
        <source>MPK(2X3)</source>
        <translation>MPK(2X3)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>模拟时钟</translation>
    </message>
    <message>
        <source>SystemSettings(5X1)</source>
        <translation>系统设置(5X1)</translation>
    </message>
    <message>
        <source>SystemSettings(3X1)</source>
        <translation>系统设置(3X1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>Bookmarks(3X2)</source>
        <translation>书签(3X2)</translation>
    </message>
    <message>
        <source>WeatherForecast</source>
        <translation>天气预报</translation>
    </message>
    <message>
        <source>Account(5X3)</source>
        <translation>账号(5X3)</translation>
    </message>
    <message>
        <source>Account(5X2)</source>
        <translation>账号(5X2)</translation>
    </message>
    <message>
        <source>Account(3X2)</source>
        <translation>账号(3X2)</translation>
    </message>
</context>
<context>
    <name>Esquin_LayoutConfigWidget</name>
    <message>
        <source>Only Config SoftKey:</source>
        <translation>仅配置软键：</translation>
    </message>
    <message>
        <source>Soft key type:</source>
        <translation>软键类型：</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Only one</source>
        <translation>仅一个</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>Esquin_MaintenanceWidget</name>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Custom Language:</source>
        <translation>自定义语言：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select InputMethod:</source>
        <translation>选择输入法：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>select a language file</source>
        <translation>选择语言文件</translation>
    </message>
    <message>
        <source>Image File(*.txt)</source>
        <translation>Image File(*.txt)</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>Input-Method Name has already exist, please change another name!</source>
        <translation>输入法名称已存在，请换一个名称！</translation>
    </message>
    <message>
        <source>Apk parse error or Input-Method already exists, please check!</source>
        <translation>APK 解析错误或输入法已存在，请检查！</translation>
    </message>
    <message>
        <source>Android Keyboard(AOSP)</source>
        <translation>Android 键盘 (AOSP)</translation>
    </message>
    <message>
        <source>Google Pinyin IME</source>
        <translation>谷歌拼音输入法</translation>
    </message>
</context>
<context>
    <name>Esquin_Menu</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>icon-animation:</source>
        <translation>图标动画：</translation>
    </message>
    <message>
        <source>display-name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>zoomin</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomax</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>config-file:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>zylapp</source>
        <translation>zylapp</translation>
    </message>
    <message>
        <source>arg:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Boot:</source>
        <translation>开机启动：</translation>
    </message>
    <message>
        <source>Not boot</source>
        <translation>不启动</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Boot after network connection</source>
        <translation>联网后启动</translation>
    </message>
    <message>
        <source>Disable Home Button:</source>
        <translation>禁用主页键：</translation>
    </message>
    <message>
        <source>addFolder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>add3rdApp</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>AddFolder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Hide main app</source>
        <translation>隐藏主要应用</translation>
    </message>
    <message>
        <source>Hide main app may cause system instability</source>
        <translation>隐藏主要应用可能导致系统不稳定</translation>
    </message>
    <message>
        <source>Operation Error</source>
        <translation>操作错误</translation>
    </message>
    <message>
        <source>Can not move applet in to Folder,Place on top.</source>
        <translation>不能把小部件移入文件夹，请放在顶层。</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>/home</source>
        <translation>/home</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>Add Third-Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>apk not supported or parse error, please contact with us to help resolve this problem.</source>
        <translation>不支持此 APK 或解析出错，请联系我们协助解决。</translation>
    </message>
    <message>
        <source>The APK file cannot be copied into the package.</source>
        <translation>无法把 APK 文件复制到包中。</translation>
    </message>
    <message>
        <source>An application is being added. Please wait until it has been added.</source>
        <translation>正在添加应用，请等添加完成。</translation>
    </message>
    <message>
        <source>the import of an application</source>
        <translation>应用导入</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTPServer</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>DigitalClock applet</source>
        <translation>数字时钟 小部件</translation>
    </message>
    <message>
        <source>AnalogClock applet</source>
        <translation>模拟时钟 小部件</translation>
    </message>
    <message>
        <source>Calendar applet</source>
        <translation>日历小部件</translation>
    </message>
    <message>
        <source>Music applet</source>
        <translation>音乐小部件</translation>
    </message>
    <message>
        <source>SystemSettings(5X1) applet</source>
        <translation>系统设置(5X1) 小部件</translation>
    </message>
    <message>
        <source>SystemSettings(3X1) applet</source>
        <translation>系统设置(3X1) 小部件</translation>
    </message>
    <message>
        <source>RSSNews applet</source>
        <translation>RSS 新闻 小部件</translation>
    </message>
    <message>
        <source>Bookmarks(3X2) applet</source>
        <translation>书签(3X2) 小部件</translation>
    </message>
    <message>
        <source>WeatherForecast applet</source>
        <translation>天气预报 小部件</translation>
    </message>
    <message>
        <source>Account(Fixed) applet</source>
        <translation>账号(固定) 小部件</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>MPK(5X3) applet</source>
        <translation>MPK(5X3) 小部件</translation>
    </message>
    <message>
        <source>MPK(4X3) applet</source>
        <translation>MPK(4X3) 小部件</translation>
    </message>
    <message>
        <source>MPK(2X3) applet</source>
        <translation>MPK(2X3) 小部件</translation>
    </message>
    <message>
        <source>Account(5X3) applet</source>
        <translation>账号(5X3) 小部件</translation>
    </message>
    <message>
        <source>Account(5X2) applet</source>
        <translation>账号(5X2) 小部件</translation>
    </message>
    <message>
        <source>Account(3X2) applet</source>
        <translation>账号(3X2) 小部件</translation>
    </message>
    <message>
        <source>MPK(5X3)</source>
        <translation>MPK(5X3)</translation>
    </message>
    <message>
        <source>MPK(4X3)</source>
        <translation>MPK(4X3)</translation>
    </message>
    <message>
        <source>MPK(2X3)</source>
        <translation>MPK(2X3)</translation>
    </message>
    <message>
        <source>Account(5X3)</source>
        <translation>账号(5X3)</translation>
    </message>
    <message>
        <source>Account(5X2)</source>
        <translation>账号(5X2)</translation>
    </message>
    <message>
        <source>Account(3X2)</source>
        <translation>账号(3X2)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>模拟时钟</translation>
    </message>
    <message>
        <source>SystemSettings(5X1)</source>
        <translation>系统设置(5X1)</translation>
    </message>
    <message>
        <source>SystemSettings(3X1)</source>
        <translation>系统设置(3X1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>Bookmarks(3X2)</source>
        <translation>书签(3X2)</translation>
    </message>
    <message>
        <source>WeatherForecast</source>
        <translation>天气预报</translation>
    </message>
    <message>
        <source>Account(Fixed)</source>
        <translation>账号(固定)</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>Esquin_OtherSettingWidget</name>
    <message>
        <source>Dial dtmf softkey size:</source>
        <translation>拨号 DTMF 软键大小：</translation>
    </message>
    <message>
        <source>Dial dtmf softkey color:</source>
        <translation>拨号 DTMF 软键颜色：</translation>
    </message>
    <message>
        <source>Soft key type:</source>
        <translation>软键类型：</translation>
    </message>
    <message>
        <source>IPAddress Visible:</source>
        <translation>显示 IP 地址：</translation>
    </message>
    <message>
        <source>Choose the type to edit</source>
        <translation>选择要编辑的类型</translation>
    </message>
    <message>
        <source>wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>dnd</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>lockscreen</source>
        <translation>锁屏</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Only one</source>
        <translation>仅一个</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Five Setting Control applet.</source>
        <translation>五项设置控制小部件。</translation>
    </message>
    <message>
        <source>Widget Setting: items should not be duplicate, change will not effect, please corrent it.</source>
        <translation>小部件设置：项目不能重复，更改不会生效，请更正。</translation>
    </message>
</context>
<context>
    <name>Esquin_PanelWidget</name>
    <message>
        <source>Add Icon</source>
        <translation>添加图标</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>添加小部件</translation>
    </message>
</context>
<context>
    <name>Esquin_PhonebookWidget</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Display LDAP Contacts:</source>
        <translation>显示 LDAP 联系人：</translation>
    </message>
    <message>
        <source>Display Local CallHistory:</source>
        <translation>显示本地通话记录：</translation>
    </message>
    <message>
        <source>BS CallLog Interval:</source>
        <translation>BS 通话记录间隔：</translation>
    </message>
    <message>
        <source>ICE Contacts:</source>
        <translation>紧急联系人：</translation>
    </message>
    <message>
        <source>Download Mode:</source>
        <translation>下载模式：</translation>
    </message>
    <message>
        <source>Download Server:</source>
        <translation>下载服务器：</translation>
    </message>
    <message>
        <source>Replace Duplicate Items:</source>
        <translation>替换重复项：</translation>
    </message>
    <message>
        <source>Clear The Old List:</source>
        <translation>清除旧列表：</translation>
    </message>
    <message>
        <source>File Encoding:</source>
        <translation>文件编码：</translation>
    </message>
    <message>
        <source>Interval times(hour):</source>
        <translation>间隔时间（小时）：</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>LDAP and CallLog</source>
        <translation>LDAP 和通话记录</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>2 hour</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>4 hour</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>6 hour</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>8 hour</source>
        <translation>8 小时</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>Add ice contact</source>
        <translation>添加紧急联系人</translation>
    </message>
    <message>
        <source>The ice contacts can't be repeated</source>
        <translation>紧急联系人不能重复</translation>
    </message>
    <message>
        <source>The ice contacts can't contain a comma</source>
        <translation>紧急联系人不能包含逗号</translation>
    </message>
</context>
<context>
    <name>Esquin_ScreenConfig</name>
    <message>
        <source>UP</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Disable change paper:</source>
        <translation>禁止更换壁纸：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
    <message>
        <source>The default picture should not be removed.</source>
        <translation>默认图片不能删除。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Whether you want to permanently delete the pictures? This operation will not be restored.</source>
        <translation>是否永久删除这些图片？此操作无法恢复。</translation>
    </message>
    <message>
        <source>The picture has been processed and the actual effect may displays differently from the original one.</source>
        <translation>图片已经过处理，实际效果可能与原图不同。</translation>
    </message>
    <message>
        <source>Please select the recommended size of the picture as if possible.</source>
        <translation>请尽量选择推荐尺寸的图片。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select an image. Recommended dimension: 960*800. Recommended size: less than 500K.</source>
        <translation>选择一张图片。推荐尺寸：960*800。推荐大小：小于 500K。</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Esquin_ScreensaverWidget</name>
    <message>
        <source>Screen Saver:</source>
        <translation>屏保：</translation>
    </message>
    <message>
        <source>Screen Saver Timeout:</source>
        <translation>屏保超时：</translation>
    </message>
    <message>
        <source>LCD Auto Power Off Time:</source>
        <translation>LCD 自动关闭时间：</translation>
    </message>
    <message>
        <source>Local Pictures:</source>
        <translation>本地图片：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Interval Between Every Two Pictures:</source>
        <translation>图片切换间隔：</translation>
    </message>
    <message>
        <source>Landscape screen:</source>
        <translation>横屏：</translation>
    </message>
    <message>
        <source>Internet Pictures:</source>
        <translation>网络图片：</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Error : User-defined Folder size limit is 5M!</source>
        <translation>错误：自定义文件夹大小上限为 5M！</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>默认文件夹</translation>
    </message>
    <message>
        <source>Local Pictures</source>
        <translation>本地图片</translation>
    </message>
    <message>
        <source>Internet Pictures</source>
        <translation>网络图片</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 秒</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>20 Minutes</source>
        <translation>20 分钟</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation>60 分钟</translation>
    </message>
    <message>
        <source>3 seconds</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>8 seconds</source>
        <translation>8 秒</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be used for the pictures. Please choose a folder with Browse.</source>
        <translation>文件夹“%1”不能用于图片，请用“浏览”选择文件夹。</translation>
    </message>
</context>
<context>
    <name>Esquin_ScrollWidget</name>
    <message>
        <source>HomePage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Esquin_TaskBarSettingWidget</name>
    <message>
        <source>The number of quick buttons on taskbar</source>
        <translation>任务栏快捷按钮数量</translation>
    </message>
    <message>
        <source>Taskbar Setting: items should not be duplicate, change will not effect, please corrent it.</source>
        <translation>任务栏设置：项目不能重复，更改不会生效，请更正。</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>ScreenOff</source>
        <translation>关屏</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>Fenzic::Fenzic_ConfigWidget</name>
    <message>
        <source>contactsSetting:</source>
        <translation>联系人设置：</translation>
    </message>
    <message>
        <source>LayoutSetting:</source>
        <translation>布局设置：</translation>
    </message>
    <message>
        <source>ScreenSetting:</source>
        <translation>屏幕设置：</translation>
    </message>
    <message>
        <source>TaskbarSetting:</source>
        <translation>任务栏设置：</translation>
    </message>
    <message>
        <source>ScreenSaverSetting:</source>
        <translation>屏保设置：</translation>
    </message>
    <message>
        <source>languageSetting:</source>
        <translation>语言设置：</translation>
    </message>
    <message>
        <source>widgetSetting:</source>
        <translation>小部件设置：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>Fenzic_AccountWidget</name>
    <message>
        <source>account-config</source>
        <translation>account-config</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation>账号 1</translation>
    </message>
    <message>
        <source>Account 2</source>
        <translation>账号 2</translation>
    </message>
    <message>
        <source>Account 3</source>
        <translation>账号 3</translation>
    </message>
    <message>
        <source>Account 4</source>
        <translation>账号 4</translation>
    </message>
    <message>
        <source>Account 5</source>
        <translation>账号 5</translation>
    </message>
    <message>
        <source>Account 6</source>
        <translation>账号 6</translation>
    </message>
    <message>
        <source>Account Active :</source>
        <translation>账号激活：</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>账号名称：</translation>
    </message>
    <message>
        <source>SIP Server :</source>
        <translation>SIP 服务器：</translation>
    </message>
    <message>
        <source>Secondary SIP Server :</source>
        <translation>备用 SIP 服务器：</translation>
    </message>
    <message>
        <source>SIP User ID :</source>
        <translation>SIP 用户 ID：</translation>
    </message>
    <message>
        <source>User-ID :</source>
        <translation>用户 ID：</translation>
    </message>
    <message>
        <source>SIP Auth ID :</source>
        <translation>SIP 认证 ID：</translation>
    </message>
    <message>
        <source>SIP Auth Password :</source>
        <translation>SIP 认证密码：</translation>
    </message>
    <message>
        <source>Voice Mail User ID :</source>
        <translation>语音信箱用户 ID：</translation>
    </message>
    <message>
        <source>Display Name :</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Fenzic_AddInputMethodDialog</name>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>apk not exist,Please check!</source>
        <translation>APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Fenzic_AddLinkDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AddLink</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Fenzic_AddMarketLinkAppDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Application uri:</source>
        <translation>应用 URI：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Market Application</source>
        <translation>添加市场应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Fenzic_AddThirdPartyAppletDialog</name>
    <message>
        <source>Detect applet in this apk, please appoint it's width and height!</source>
        <translation>此 APK 带有小部件，请指定它的宽度和高度！</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>*90 Pixel (width limit is 450px)</source>
        <translation>*90 像素（宽度上限 450 像素）</translation>
    </message>
    <message>
        <source>*68 Pixel (height limit is 204px)</source>
        <translation>*68 像素（高度上限 204 像素）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Fenzic_AddThirdPartyDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>Icon or apk not exist,Please check!</source>
        <translation>图标或 APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Fenzic_DragWidget</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTPServer</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK(3X4)</source>
        <translation>MPK(3X4)</translation>
    </message>
    <message>
        <source>MPK(2X4)</source>
        <translation>MPK(2X4)</translation>
    </message>
    <message>
        <source>MPK(4X4)</source>
        <translation>MPK(4X4)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>模拟时钟</translation>
    </message>
    <message>
        <source>SystemSettings(5X1)</source>
        <translation>系统设置(5X1)</translation>
    </message>
    <message>
        <source>SystemSettings(3X1)</source>
        <translation>系统设置(3X1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>PhoneWidget</source>
        <translation>电话小部件</translation>
    </message>
    <message>
        <source>Bookmarks(2X2)</source>
        <translation>书签(2X2)</translation>
    </message>
    <message>
        <source>WeatherForecast</source>
        <translation>天气预报</translation>
    </message>
    <message>
        <source>Account(4X3)</source>
        <translation>账号(4X3)</translation>
    </message>
    <message>
        <source>Account(4X2)</source>
        <translation>账号(4X2)</translation>
    </message>
    <message>
        <source>Account(2X2)</source>
        <translation>账号(2X2)</translation>
    </message>
    <message>
        <source>Account(Fixed)</source>
        <translation>账号(固定)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>Fenzic_DropIcon</name>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
</context>
<context>
    <name>Fenzic_DropWidget</name>
    <message>
        <source>Right-click restore default</source>
        <translation>右键单击恢复默认</translation>
    </message>
    <message>
        <source>The applet need to be loaded first.Are you sure to load the applet?</source>
        <translation>需要先加载该小部件。确定要加载吗？</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>No more room on this Home screen.</source>
        <translation>此主屏幕已没有空间。</translation>
    </message>
    <message>
        <source>Custom menu</source>
        <translation>自定义菜单</translation>
    </message>
    <message>
        <source>Menu items can’t be repeated.</source>
        <translation>菜单项不能重复。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTPServer</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK(3X4)</source>
        <translation>MPK(3X4)</translation>
    </message>
    <message>
        <source>MPK(2X4)</source>
        <translation>MPK(2X4)</translation>
    </message>
    <message>
        <source>MPK(4X4)</source>
        <translation>MPK(4X4)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>模拟时钟</translation>
    </message>
    <message>
        <source>SystemSettings(5X1)</source>
        <translation>系统设置(5X1)</translation>
    </message>
    <message>
        <source>SystemSettings(3X1)</source>
        <translation>系统设置(3X1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>PhoneWidget</source>
        <translation>电话小部件</translation>
    </message>
    <message>
        <source>Bookmarks(2X2)</source>
        <translation>书签(2X2)</translation>
    </message>
    <message>
        <source>WeatherForecast</source>
        <translation>天气预报</translation>
    </message>
    <message>
        <source>Account(4X3)</source>
        <translation>账号(4X3)</translation>
    </message>
    <message>
        <source>Account(4X2)</source>
        <translation>账号(4X2)</translation>
    </message>
    <message>
        <source>Account(2X2)</source>
        <translation>账号(2X2)</translation>
    </message>
    <message>
        <source>Account(Fixed)</source>
        <translation>账号(固定)</translation>
    </message>
</context>
<context>
    <name>Fenzic_LayoutConfigWidget</name>
    <message>
        <source>Only Config SoftKey:</source>
        <translation>仅配置软键：</translation>
    </message>
    <message>
        <source>Soft key type:</source>
        <translation>软键类型：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Only one</source>
        <translation>仅一个</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
</context>
<context>
    <name>Fenzic_MaintenanceWidget</name>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Custom Language:</source>
        <translation>自定义语言：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select InputMethod:</source>
        <translation>选择输入法：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>select a language file</source>
        <translation>选择语言文件</translation>
    </message>
    <message>
        <source>Image File(*.txt)</source>
        <translation>Image File(*.txt)</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>Input-Method Name has already exist, please change another name!</source>
        <translation>输入法名称已存在，请换一个名称！</translation>
    </message>
    <message>
        <source>Apk parse error or Input-Method already exists, please check!</source>
        <translation>APK 解析错误或输入法已存在，请检查！</translation>
    </message>
    <message>
        <source>Android Keyboard(AOSP)</source>
        <translation>Android 键盘 (AOSP)</translation>
    </message>
    <message>
        <source>Google Pinyin IME</source>
        <translation>谷歌拼音输入法</translation>
    </message>
</context>
<context>
    <name>Fenzic_Menu</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>icon-animation:</source>
        <translation>图标动画：</translation>
    </message>
    <message>
        <source>display-name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>zoomin</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomax</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>config-file:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>zylapp</source>
        <translation>zylapp</translation>
    </message>
    <message>
        <source>arg:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Boot:</source>
        <translation>开机启动：</translation>
    </message>
    <message>
        <source>Not boot</source>
        <translation>不启动</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Boot after network connection</source>
        <translation>联网后启动</translation>
    </message>
    <message>
        <source>Disable Home Button:</source>
        <translation>禁用主页键：</translation>
    </message>
    <message>
        <source>addFolder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>add3rdApp</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>AddFolder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Hide main app</source>
        <translation>隐藏主要应用</translation>
    </message>
    <message>
        <source>Hide main app may cause system instability</source>
        <translation>隐藏主要应用可能导致系统不稳定</translation>
    </message>
    <message>
        <source>Operation Error</source>
        <translation>操作错误</translation>
    </message>
    <message>
        <source>Can not move applet in to Folder,Place on top.</source>
        <translation>不能把小部件移入文件夹，请放在顶层。</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>/home</source>
        <translation>/home</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTPServer</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK(4X4) applet</source>
        <translation>MPK(4X4) 小部件</translation>
    </message>
    <message>
        <source>MPK(3X4) applet</source>
        <translation>MPK(3X4) 小部件</translation>
    </message>
    <message>
        <source>MPK(2X4) applet</source>
        <translation>MPK(2X4) 小部件</translation>
    </message>
    <message>
        <source>DigitalClock applet</source>
        <translation>数字时钟 小部件</translation>
    </message>
    <message>
        <source>AnalogClock applet</source>
        <translation>模拟时钟 小部件</translation>
    </message>
    <message>
        <source>Calendar applet</source>
        <translation>日历小部件</translation>
    </message>
    <message>
        <source>Music applet</source>
        <translation>音乐小部件</translation>
    </message>
    <message>
        <source>SystemSettings(5X1) applet</source>
        <translation>系统设置(5X1) 小部件</translation>
    </message>
    <message>
        <source>SystemSettings(3X1) applet</source>
        <translation>系统设置(3X1) 小部件</translation>
    </message>
    <message>
        <source>RSSNews applet</source>
        <translation>RSS 新闻 小部件</translation>
    </message>
    <message>
        <source>PhoneWidget applet</source>
        <translation>电话 小部件</translation>
    </message>
    <message>
        <source>Bookmarks(2X2) applet</source>
        <translation>书签(2X2) 小部件</translation>
    </message>
    <message>
        <source>WeatherForecast applet</source>
        <translation>天气预报 小部件</translation>
    </message>
    <message>
        <source>Account(Fixed) applet</source>
        <translation>账号(固定) 小部件</translation>
    </message>
    <message>
        <source>Account(4X3) applet</source>
        <translation>账号(4X3) 小部件</translation>
    </message>
    <message>
        <source>Account(4X2) applet</source>
        <translation>账号(4X2) 小部件</translation>
    </message>
    <message>
        <source>Account(2X2) applet</source>
        <translation>账号(2X2) 小部件</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>Add Third-Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>apk not supported or parse error, please contact with us to help resolve this problem.</source>
        <translation>不支持此 APK 或解析出错，请联系我们协助解决。</translation>
    </message>
    <message>
        <source>The APK file cannot be copied into the package.</source>
        <translation>无法把 APK 文件复制到包中。</translation>
    </message>
    <message>
        <source>An application is being added. Please wait until it has been added.</source>
        <translation>正在添加应用，请等添加完成。</translation>
    </message>
    <message>
        <source>the import of an application</source>
        <translation>应用导入</translation>
    </message>
</context>
<context>
    <name>Fenzic_OtherSettingWidget</name>
    <message>
        <source>Dial dtmf softkey size:</source>
        <translation>拨号 DTMF 软键大小：</translation>
    </message>
    <message>
        <source>Dial dtmf softkey color:</source>
        <translation>拨号 DTMF 软键颜色：</translation>
    </message>
    <message>
        <source>Soft key type:</source>
        <translation>软键类型：</translation>
    </message>
    <message>
        <source>IPAddress Visible:</source>
        <translation>显示 IP 地址：</translation>
    </message>
    <message>
        <source>Choose the type to edit</source>
        <translation>选择要编辑的类型</translation>
    </message>
    <message>
        <source>Widget setting: items should not be duplicate, change will not effect, please corrent it.</source>
        <translation>小部件设置：项目不能重复，更改不会生效，请更正。</translation>
    </message>
    <message>
        <source>wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>dnd</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>lockscreen</source>
        <translation>锁屏</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Only one</source>
        <translation>仅一个</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Five Setting Control applet.</source>
        <translation>五项设置控制小部件。</translation>
    </message>
</context>
<context>
    <name>Fenzic_PanelWidget</name>
    <message>
        <source>Add Icon</source>
        <translation>添加图标</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>添加小部件</translation>
    </message>
</context>
<context>
    <name>Fenzic_PhonebookWidget</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Display LDAP Contacts:</source>
        <translation>显示 LDAP 联系人：</translation>
    </message>
    <message>
        <source>Display Local CallHistory:</source>
        <translation>显示本地通话记录：</translation>
    </message>
    <message>
        <source>BS CallLog Interval:</source>
        <translation>BS 通话记录间隔：</translation>
    </message>
    <message>
        <source>ICE Contacts:</source>
        <translation>紧急联系人：</translation>
    </message>
    <message>
        <source>Download Mode:</source>
        <translation>下载模式：</translation>
    </message>
    <message>
        <source>Download Server:</source>
        <translation>下载服务器：</translation>
    </message>
    <message>
        <source>Replace Duplicate Items:</source>
        <translation>替换重复项：</translation>
    </message>
    <message>
        <source>Clear The Old List:</source>
        <translation>清除旧列表：</translation>
    </message>
    <message>
        <source>File Encoding:</source>
        <translation>文件编码：</translation>
    </message>
    <message>
        <source>Interval times(hour):</source>
        <translation>间隔时间（小时）：</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>LDAP and CallLog</source>
        <translation>LDAP 和通话记录</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>2 hour</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>4 hour</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>6 hour</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>8 hour</source>
        <translation>8 小时</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>Add ice contact</source>
        <translation>添加紧急联系人</translation>
    </message>
    <message>
        <source>The ice contacts can't be repeated</source>
        <translation>紧急联系人不能重复</translation>
    </message>
    <message>
        <source>The ice contacts can't contain a comma</source>
        <translation>紧急联系人不能包含逗号</translation>
    </message>
</context>
<context>
    <name>Fenzic_ScreenConfig</name>
    <message>
        <source>UP</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Disable change paper:</source>
        <translation>禁止更换壁纸：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
    <message>
        <source>The default picture should not be removed.</source>
        <translation>默认图片不能删除。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Whether you want to permanently delete the pictures? This operation will not be restored.</source>
        <translation>是否永久删除这些图片？此操作无法恢复。</translation>
    </message>
    <message>
        <source>The picture has been processed and the actual effect may displays differently from the original one.</source>
        <translation>图片已经过处理，实际效果可能与原图不同。</translation>
    </message>
    <message>
        <source>Please select the recommended size of the picture as if possible.</source>
        <translation>请尽量选择推荐尺寸的图片。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select an image. Recommended dimension: 1920*1080. Recommended size: less than 500K.</source>
        <translation>选择一张图片。推荐尺寸：1920*1080。推荐大小：小于 500K。</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Fenzic_ScreensaverWidget</name>
    <message>
        <source>Screen Saver:</source>
        <translation>屏保：</translation>
    </message>
    <message>
        <source>Screen Saver Timeout:</source>
        <translation>屏保超时：</translation>
    </message>
    <message>
        <source>LCD Auto Power Off Time:</source>
        <translation>LCD 自动关闭时间：</translation>
    </message>
    <message>
        <source>Local Pictures:</source>
        <translation>本地图片：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Interval Between Every Two Pictures:</source>
        <translation>图片切换间隔：</translation>
    </message>
    <message>
        <source>Landscape screen:</source>
        <translation>横屏：</translation>
    </message>
    <message>
        <source>Internet Pictures:</source>
        <translation>网络图片：</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Error : User-defined Folder size limit is 5M!</source>
        <translation>错误：自定义文件夹大小上限为 5M！</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>默认文件夹</translation>
    </message>
    <message>
        <source>Local Pictures</source>
        <translation>本地图片</translation>
    </message>
    <message>
        <source>Internet Pictures</source>
        <translation>网络图片</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 秒</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>20 Minutes</source>
        <translation>20 分钟</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation>60 分钟</translation>
    </message>
    <message>
        <source>3 seconds</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>8 seconds</source>
        <translation>8 秒</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be used for the pictures. Please choose a folder with Browse.</source>
        <translation>文件夹“%1”不能用于图片，请用“浏览”选择文件夹。</translation>
    </message>
</context>
<context>
    <name>Fenzic_ScrollWidget</name>
    <message>
        <source>HomePage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Fenzic_TaskBarSettingWidget</name>
    <message>
        <source>The number of quick buttons on taskbar</source>
        <translation>任务栏快捷按钮数量</translation>
    </message>
    <message>
        <source>Taskbar Setting: items should not be duplicate, change will not effect, please corrent it.</source>
        <translation>任务栏设置：项目不能重复，更改不会生效，请更正。</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>ScreenOff</source>
        <translation>关屏</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>Gorvid::Gorvid_ConfigWidget</name>
    <message>
        <source>contactsSetting:</source>
        <translation>联系人设置：</translation>
    </message>
    <message>
        <source>systemSetting:</source>
        <translation>系统设置：</translation>
    </message>
    <message>
        <source>peripheralSetting:</source>
        <translation>外设设置：</translation>
    </message>
    <message>
        <source>audioVideoSetting:</source>
        <translation>音视频设置：</translation>
    </message>
    <message>
        <source>otherSetting:</source>
        <translation>其他设置：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>Gorvid_AddLinkDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AddLink</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Gorvid_AddMarketLinkAppDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Application uri:</source>
        <translation>应用 URI：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Market Application</source>
        <translation>添加市场应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Gorvid_AddThirdPartyAppletDialog</name>
    <message>
        <source>Detect applet in this apk, please appoint it's width and height!</source>
        <translation>此 APK 带有小部件，请指定它的宽度和高度！</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>*90 Pixel (width limit is 450px)</source>
        <translation>*90 像素（宽度上限 450 像素）</translation>
    </message>
    <message>
        <source>*68 Pixel (height limit is 204px)</source>
        <translation>*68 像素（高度上限 204 像素）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Gorvid_AddThirdPartyDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>Icon or apk not exist,Please check!</source>
        <translation>图标或 APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Gorvid_Menu</name>
    <message>
        <source>Custom APP:</source>
        <translation>自定义应用：</translation>
    </message>
    <message>
        <source>other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>icon-animation:</source>
        <translation>图标动画：</translation>
    </message>
    <message>
        <source>display-name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>zoomin</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomax</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>config-file:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>zylapp</source>
        <translation>zylapp</translation>
    </message>
    <message>
        <source>arg:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Boot:</source>
        <translation>开机启动：</translation>
    </message>
    <message>
        <source>Not boot</source>
        <translation>不启动</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Boot after network connection</source>
        <translation>联网后启动</translation>
    </message>
    <message>
        <source>Disable Home Button:</source>
        <translation>禁用主页键：</translation>
    </message>
    <message>
        <source>add3rdApp</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>AddFolder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Operation Error</source>
        <translation>操作错误</translation>
    </message>
    <message>
        <source>Can not move applet in to Folder,Place on top.</source>
        <translation>不能把小部件移入文件夹，请放在顶层。</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>/home</source>
        <translation>/home</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>Add Third-Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>apk not supported or parse error, please contact with us to help resolve this problem.</source>
        <translation>不支持此 APK 或解析出错，请联系我们协助解决。</translation>
    </message>
    <message>
        <source>The APK file cannot be copied into the package.</source>
        <translation>无法把 APK 文件复制到包中。</translation>
    </message>
    <message>
        <source>An application is being added. Please wait until it has been added.</source>
        <translation>正在添加应用，请等添加完成。</translation>
    </message>
    <message>
        <source>the import of an application</source>
        <translation>应用导入</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>CallHistory</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Vt Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Google Settings</source>
        <translation>Google 设置</translation>
    </message>
    <message>
        <source>Speedtest</source>
        <translation>网速测试</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK(5X3) applet</source>
        <translation>MPK(5X3) 小部件</translation>
    </message>
    <message>
        <source>MPK(4X3) applet</source>
        <translation>MPK(4X3) 小部件</translation>
    </message>
    <message>
        <source>MPK(2X3) applet</source>
        <translation>MPK(2X3) 小部件</translation>
    </message>
    <message>
        <source>DigitalClock applet</source>
        <translation>数字时钟小部件</translation>
    </message>
    <message>
        <source>AnalogClock applet</source>
        <translation>指针时钟小部件</translation>
    </message>
    <message>
        <source>Calendar applet</source>
        <translation>日历小部件</translation>
    </message>
    <message>
        <source>Music applet</source>
        <translation>音乐小部件</translation>
    </message>
    <message>
        <source>SystemSettings(5X1) applet</source>
        <translation>系统设置(5X1) 小部件</translation>
    </message>
    <message>
        <source>SystemSettings(3X1) applet</source>
        <translation>系统设置(3X1) 小部件</translation>
    </message>
    <message>
        <source>RSSNews applet</source>
        <translation>RSS 新闻小部件</translation>
    </message>
    <message>
        <source>Bookmarks(3X2) applet</source>
        <translation>书签(3X2) 小部件</translation>
    </message>
    <message>
        <source>WeatherForecast applet</source>
        <translation>天气预报小部件</translation>
    </message>
    <message>
        <source>Account(Fixed) applet</source>
        <translation>账号(固定) 小部件</translation>
    </message>
    <message>
        <source>Account(5X3) applet</source>
        <translation>账号(5X3) 小部件</translation>
    </message>
    <message>
        <source>Account(5X2) applet</source>
        <translation>账号(5X2) 小部件</translation>
    </message>
    <message>
        <source>Account(3X2) applet</source>
        <translation>账号(3X2) 小部件</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>Halvic::Halvic_ConfigWidget</name>
    <message>
        <source>contactsSetting:</source>
        <translation>联系人设置：</translation>
    </message>
    <message>
        <source>LayoutSetting:</source>
        <translation>布局设置：</translation>
    </message>
    <message>
        <source>ScreenSetting:</source>
        <translation>屏幕设置：</translation>
    </message>
    <message>
        <source>TaskbarSetting:</source>
        <translation>任务栏设置：</translation>
    </message>
    <message>
        <source>ScreenSaverSetting:</source>
        <translation>屏保设置：</translation>
    </message>
    <message>
        <source>languageSetting:</source>
        <translation>语言设置：</translation>
    </message>
    <message>
        <source>widgetSetting:</source>
        <translation>小部件设置：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>Halvic_AccountWidget</name>
    <message>
        <source>account-config</source>
        <translation>账号配置</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation>账号 1</translation>
    </message>
    <message>
        <source>Account 2</source>
        <translation>账号 2</translation>
    </message>
    <message>
        <source>Account 3</source>
        <translation>账号 3</translation>
    </message>
    <message>
        <source>Account 4</source>
        <translation>账号 4</translation>
    </message>
    <message>
        <source>Account 5</source>
        <translation>账号 5</translation>
    </message>
    <message>
        <source>Account 6</source>
        <translation>账号 6</translation>
    </message>
    <message>
        <source>Account Active :</source>
        <translation>启用账号：</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>账号名称：</translation>
    </message>
    <message>
        <source>SIP Server :</source>
        <translation>SIP 服务器：</translation>
    </message>
    <message>
        <source>Secondary SIP Server :</source>
        <translation>备用 SIP 服务器：</translation>
    </message>
    <message>
        <source>SIP User ID :</source>
        <translation>SIP 用户 ID：</translation>
    </message>
    <message>
        <source>SIP Auth ID :</source>
        <translation>SIP 认证 ID：</translation>
    </message>
    <message>
        <source>SIP Auth Password :</source>
        <translation>SIP 认证密码：</translation>
    </message>
    <message>
        <source>Display Name :</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Halvic_AddInputMethodDialog</name>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>Apk：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 apk 文件</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>Apk 文件(*.apk)</translation>
    </message>
    <message>
        <source>apk not exist,Please check!</source>
        <translation>apk 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Halvic_AddLinkDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AddLink</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Halvic_AddMarketLinkAppDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Application uri:</source>
        <translation>应用 URI：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Market Application</source>
        <translation>添加市场应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Halvic_AddThirdPartyAppletDialog</name>
    <message>
        <source>Detect applet in this apk, please appoint it's width and height!</source>
        <translation>此 APK 带有小部件，请指定它的宽度和高度！</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>*90 Pixel (width limit is 450px)</source>
        <translation>*90 像素（宽度上限 450 像素）</translation>
    </message>
    <message>
        <source>*68 Pixel (height limit is 204px)</source>
        <translation>*68 像素（高度上限 204 像素）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Halvic_AddThirdPartyDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>Icon or apk not exist,Please check!</source>
        <translation>图标或 APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Halvic_DragWidget</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>CallHistory</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>User helper</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>MPK (5x3)</source>
        <translation>MPK (5x3)</translation>
    </message>
    <message>
        <source>MPK (4x3)</source>
        <translation>MPK (4x3)</translation>
    </message>
    <message>
        <source>MPK (2x3)</source>
        <translation>MPK (2x3)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>指针时钟</translation>
    </message>
    <message>
        <source>Setting DND (1x1)</source>
        <translation>免打扰设置 (1x1)</translation>
    </message>
    <message>
        <source>System Setting (2x1)</source>
        <translation>系统设置 (2x1)</translation>
    </message>
    <message>
        <source>System Setting (3x1)</source>
        <translation>系统设置 (3x1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>Bookmark (3x2)</source>
        <translation>书签 (3x2)</translation>
    </message>
    <message>
        <source>Weather Forecast (3x3)</source>
        <translation>天气预报 (3x3)</translation>
    </message>
    <message>
        <source>Account Call Forwarding Setup (3x3)</source>
        <translation>账号呼叫转移设置 (3x3)</translation>
    </message>
    <message>
        <source>Account name (5x3)</source>
        <translation>账号名称 (5x3)</translation>
    </message>
    <message>
        <source>Account name (5x2)</source>
        <translation>账号名称 (5x2)</translation>
    </message>
    <message>
        <source>Account name (3x2)</source>
        <translation>账号名称 (3x2)</translation>
    </message>
</context>
<context>
    <name>Halvic_DropIcon</name>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
</context>
<context>
    <name>Halvic_DropWidget</name>
    <message>
        <source>The applet need to be loaded first.Are you sure to load the applet?</source>
        <translation>需要先加载该小部件。确定要加载吗？</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>No more room on this Home screen.</source>
        <translation>此主屏幕已没有空间。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>CallHistory</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>User helper</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>MPK (5x3)</source>
        <translation>MPK (5x3)</translation>
    </message>
    <message>
        <source>MPK (4x3)</source>
        <translation>MPK (4x3)</translation>
    </message>
    <message>
        <source>MPK (2x3)</source>
        <translation>MPK (2x3)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>指针时钟</translation>
    </message>
    <message>
        <source>Setting DND (1x1)</source>
        <translation>免打扰设置 (1x1)</translation>
    </message>
    <message>
        <source>System Setting (2x1)</source>
        <translation>系统设置 (2x1)</translation>
    </message>
    <message>
        <source>System Setting (3x1)</source>
        <translation>系统设置 (3x1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>Bookmark (3x2)</source>
        <translation>书签 (3x2)</translation>
    </message>
    <message>
        <source>Weather Forecast (3x3)</source>
        <translation>天气预报 (3x3)</translation>
    </message>
    <message>
        <source>Account Call Forwarding Setup (3x3)</source>
        <translation>账号呼叫转移设置 (3x3)</translation>
    </message>
    <message>
        <source>Account name (5x3)</source>
        <translation>账号名称 (5x3)</translation>
    </message>
    <message>
        <source>Account name (5x2)</source>
        <translation>账号名称 (5x2)</translation>
    </message>
    <message>
        <source>Account name (3x2)</source>
        <translation>账号名称 (3x2)</translation>
    </message>
</context>
<context>
    <name>Halvic_MaintenanceWidget</name>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Custom Language:</source>
        <translation>自定义语言：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select InputMethod:</source>
        <translation>选择输入法：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>select a language file</source>
        <translation>选择语言文件</translation>
    </message>
    <message>
        <source>Image File(*.txt)</source>
        <translation>文本文件(*.txt)</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>Input-Method Name has already exist, please change another name!</source>
        <translation>输入法名称已存在，请换一个名称！</translation>
    </message>
    <message>
        <source>Apk parse error or Input-Method already exists, please check!</source>
        <translation>Apk 解析错误或输入法已存在，请检查！</translation>
    </message>
    <message>
        <source>Android Keyboard(AOSP)</source>
        <translation>Android 键盘(AOSP)</translation>
    </message>
    <message>
        <source>Google Pinyin IME</source>
        <translation>谷歌拼音输入法</translation>
    </message>
</context>
<context>
    <name>Halvic_Menu</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>icon-animation:</source>
        <translation>图标动画：</translation>
    </message>
    <message>
        <source>display-name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>zoomin</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomax</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>config-file:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>zylapp</source>
        <translation>zylapp</translation>
    </message>
    <message>
        <source>arg:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Boot:</source>
        <translation>开机启动：</translation>
    </message>
    <message>
        <source>Not boot</source>
        <translation>不启动</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Boot after network connection</source>
        <translation>联网后启动</translation>
    </message>
    <message>
        <source>Disable Home Button:</source>
        <translation>禁用主页键：</translation>
    </message>
    <message>
        <source>add3rdApp</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>AddFolder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Hide main app</source>
        <translation>隐藏主要应用</translation>
    </message>
    <message>
        <source>Hide main app may cause system instability</source>
        <translation>隐藏主要应用可能导致系统不稳定</translation>
    </message>
    <message>
        <source>Operation Error</source>
        <translation>操作错误</translation>
    </message>
    <message>
        <source>Can not move applet in to Folder,Place on top.</source>
        <translation>不能把小部件移入文件夹，请放在顶层。</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>/home</source>
        <translation>/home</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>Add Third-Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>apk not supported or parse error, please contact with us to help resolve this problem.</source>
        <translation>不支持此 APK 或解析出错，请联系我们协助解决。</translation>
    </message>
    <message>
        <source>The APK file cannot be copied into the package.</source>
        <translation>无法把 APK 文件复制到包中。</translation>
    </message>
    <message>
        <source>An application is being added. Please wait until it has been added.</source>
        <translation>正在添加应用，请等添加完成。</translation>
    </message>
    <message>
        <source>the import of an application</source>
        <translation>应用导入</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>CallHistory</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>User helper</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK (5x3) applet</source>
        <translation>MPK (5x3) 小部件</translation>
    </message>
    <message>
        <source>MPK (4x3) applet</source>
        <translation>MPK (4x3) 小部件</translation>
    </message>
    <message>
        <source>MPK (2x3) applet</source>
        <translation>MPK (2x3) 小部件</translation>
    </message>
    <message>
        <source>DigitalClock applet</source>
        <translation>数字时钟小部件</translation>
    </message>
    <message>
        <source>AnalogClock applet</source>
        <translation>指针时钟小部件</translation>
    </message>
    <message>
        <source>Calendar applet</source>
        <translation>日历小部件</translation>
    </message>
    <message>
        <source>Music applet</source>
        <translation>音乐小部件</translation>
    </message>
    <message>
        <source>Setting DND (1x1) applet</source>
        <translation>免打扰设置 (1x1) 小部件</translation>
    </message>
    <message>
        <source>System Setting (2x1) applet</source>
        <translation>系统设置 (2x1) 小部件</translation>
    </message>
    <message>
        <source>System Setting (3x1) applet</source>
        <translation>系统设置 (3x1) 小部件</translation>
    </message>
    <message>
        <source>RSSNews applet</source>
        <translation>RSS 新闻小部件</translation>
    </message>
    <message>
        <source>Bookmark (3x2) applet</source>
        <translation>书签 (3x2) 小部件</translation>
    </message>
    <message>
        <source>Weather Forecast (3x3) applet</source>
        <translation>天气预报 (3x3) 小部件</translation>
    </message>
    <message>
        <source>Account Call Forwarding Setup (3x3) applet</source>
        <translation>账号呼叫转移设置 (3x3) 小部件</translation>
    </message>
    <message>
        <source>Account name (Fixed) applet</source>
        <translation>账号名称（固定）小部件</translation>
    </message>
    <message>
        <source>Account name (5x3) applet</source>
        <translation>账号名称 (5x3) 小部件</translation>
    </message>
    <message>
        <source>Account name (5x2) applet</source>
        <translation>账号名称 (5x2) 小部件</translation>
    </message>
    <message>
        <source>Account name (3x2) applet</source>
        <translation>账号名称 (3x2) 小部件</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>Halvic_OtherSettingWidget</name>
    <message>
        <source>IPAddress Visible:</source>
        <translation>显示 IP 地址：</translation>
    </message>
    <message>
        <source>Choose the type to edit</source>
        <translation>选择要编辑的类型</translation>
    </message>
    <message>
        <source>wifi</source>
        <translation>无线网络</translation>
    </message>
    <message>
        <source>bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>dnd</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>lockscreen</source>
        <translation>锁屏</translation>
    </message>
    <message>
        <source>Five Setting Control applet.</source>
        <translation>五项设置控件。</translation>
    </message>
    <message>
        <source>Widget Setting: items should not be duplicate, change will not effect, please corrent it.</source>
        <translation>控件设置：各项不能重复，修改不会生效，请更正。</translation>
    </message>
</context>
<context>
    <name>Halvic_PanelWidget</name>
    <message>
        <source>Add Icon</source>
        <translation>添加图标</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>添加小部件</translation>
    </message>
</context>
<context>
    <name>Halvic_PhonebookWidget</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Display LDAP Contacts:</source>
        <translation>显示 LDAP 联系人：</translation>
    </message>
    <message>
        <source>Display Local CallHistory:</source>
        <translation>显示本地通话记录：</translation>
    </message>
    <message>
        <source>BS CallLog Interval:</source>
        <translation>基站通话记录间隔：</translation>
    </message>
    <message>
        <source>ICE Contacts:</source>
        <translation>紧急联系人：</translation>
    </message>
    <message>
        <source>Download Mode:</source>
        <translation>下载方式：</translation>
    </message>
    <message>
        <source>Download Server:</source>
        <translation>下载服务器：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Replace duplicate entries:</source>
        <translation>替换重复条目：</translation>
    </message>
    <message>
        <source>Replace duplicate entries mode:</source>
        <translation>替换重复条目方式：</translation>
    </message>
    <message>
        <source>Clear old history:</source>
        <translation>清除旧记录：</translation>
    </message>
    <message>
        <source>Clear old history mode:</source>
        <translation>清除旧记录方式：</translation>
    </message>
    <message>
        <source>Replace Duplicate Items:</source>
        <translation>替换重复项：</translation>
    </message>
    <message>
        <source>Clear The Old List:</source>
        <translation>清除旧列表：</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>按姓名替换</translation>
    </message>
    <message>
        <source>Replace by number</source>
        <translation>按号码替换</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Reserved local contacts</source>
        <translation>保留本地联系人</translation>
    </message>
    <message>
        <source>File Encoding:</source>
        <translation>文件编码：</translation>
    </message>
    <message>
        <source>Interval times(hour):</source>
        <translation>间隔时间（小时）：</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>LDAP and CallLog</source>
        <translation>LDAP 与通话记录</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>2 hour</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>4 hour</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>6 hour</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>8 hour</source>
        <translation>8 小时</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>Add ice contact</source>
        <translation>添加紧急联系人</translation>
    </message>
    <message>
        <source>The ice contacts can't be repeated</source>
        <translation>紧急联系人不能重复</translation>
    </message>
    <message>
        <source>The ice contacts can't contain a comma</source>
        <translation>紧急联系人不能包含逗号</translation>
    </message>
</context>
<context>
    <name>Halvic_ScreenConfig</name>
    <message>
        <source>UP</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Disable change paper:</source>
        <translation>禁止更换壁纸：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
    <message>
        <source>The default picture should not be removed.</source>
        <translation>默认图片不能删除。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Whether you want to permanently delete the pictures? This operation will not be restored.</source>
        <translation>是否永久删除这些图片？此操作无法恢复。</translation>
    </message>
    <message>
        <source>The picture has been processed and the actual effect may displays differently from the original one.</source>
        <translation>图片已经过处理，实际效果可能与原图不同。</translation>
    </message>
    <message>
        <source>Please select the recommended size of the picture as if possible.</source>
        <translation>请尽量选择推荐尺寸的图片。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select an image. Recommended dimension: 960*800. Recommended size: less than 500K.</source>
        <translation>选择图片。推荐尺寸：960*800。推荐大小：小于 500K。</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>图片文件 (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Halvic_ScreensaverWidget</name>
    <message>
        <source>Screen Saver:</source>
        <translation>屏幕保护：</translation>
    </message>
    <message>
        <source>Screen Saver Timeout:</source>
        <translation>屏幕保护等待时间：</translation>
    </message>
    <message>
        <source>LCD Auto Power Off Time:</source>
        <translation>液晶屏自动关闭时间：</translation>
    </message>
    <message>
        <source>Local Pictures:</source>
        <translation>本地图片：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Interval Between Every Two Pictures:</source>
        <translation>图片切换间隔：</translation>
    </message>
    <message>
        <source>Internet Pictures:</source>
        <translation>网络图片：</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Error : User-defined Folder size limit is 5M!</source>
        <translation>错误：自定义文件夹大小不能超过 5M！</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>默认文件夹</translation>
    </message>
    <message>
        <source>Local Pictures</source>
        <translation>本地图片</translation>
    </message>
    <message>
        <source>Internet Pictures</source>
        <translation>网络图片</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 秒</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>20 Minutes</source>
        <translation>20 分钟</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation>60 分钟</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>3 seconds</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>8 seconds</source>
        <translation>8 秒</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
</context>
<context>
    <name>Halvic_ScrollWidget</name>
    <message>
        <source>HomePage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Desktop is not empty, can not be deleted!</source>
        <translation>桌面不为空，不能删除！</translation>
    </message>
</context>
<context>
    <name>Halvic_TaskBarSettingWidget</name>
    <message>
        <source>The number of quick buttons on taskbar</source>
        <translation>任务栏快捷按钮数量</translation>
    </message>
    <message>
        <source>Taskbar Setting: items should not be duplicate, change will not effect, please corrent it.</source>
        <translation>任务栏设置：各项不能重复，修改不会生效，请更正。</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>ScreenOff</source>
        <translation>关闭屏幕</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>HttpdService</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Httpd Server</source>
        <translation>Httpd 服务器</translation>
    </message>
    <message>
        <source>Unable to start the server: NIC device not found.</source>
        <translation>无法启动服务器：未找到网卡。</translation>
    </message>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>无法启动服务器：%1。</translation>
    </message>
    <message>
        <source>The server is running on</source>
        <translation>服务器运行于</translation>
    </message>
    <message>
        <source>IP: %1</source>
        <translation>IP：%1</translation>
    </message>
    <message>
        <source>port: %1</source>
        <translation>端口：%1</translation>
    </message>
</context>
<context>
    <name>HttpdThread</name>
    <message>
        <source>Server has received the request, send cust file finished.</source>
        <translation>服务器已收到请求，定制文件发送完成。</translation>
    </message>
    <message>
        <source>Can not find the cust file, transmit failed.</source>
        <translation>找不到定制文件，传输失败。</translation>
    </message>
    <message>
        <source>One terminal request for askelcust.</source>
        <translation>一个终端请求 askelcust。</translation>
    </message>
    <message>
        <source>One terminal request for brenitcust.</source>
        <translation>一个终端请求 brenitcust。</translation>
    </message>
    <message>
        <source>One terminal request for brenitv2cust.</source>
        <translation>一个终端请求 brenitv2cust。</translation>
    </message>
    <message>
        <source>One terminal request for imbrelcust.</source>
        <translation>一个终端请求 imbrelcust。</translation>
    </message>
    <message>
        <source>One terminal request for delmorcust.</source>
        <translation>一个终端请求 delmorcust。</translation>
    </message>
    <message>
        <source>One terminal request for fenziccust.</source>
        <translation>一个终端请求 fenziccust。</translation>
    </message>
    <message>
        <source>One terminal request for esquincust.</source>
        <translation>一个终端请求 esquincust。</translation>
    </message>
    <message>
        <source>one terminal request for halviccust,</source>
        <translation>一个终端请求 halviccust，</translation>
    </message>
    <message>
        <source>one terminal request for gorvidcust,</source>
        <translation>一个终端请求 gorvidcust，</translation>
    </message>
</context>
<context>
    <name>InnerWidget</name>
    <message>
        <source>Config Setting</source>
        <translation>配置设置</translation>
    </message>
</context>
<context>
    <name>InterfaceChooseDialog</name>
    <message>
        <source>Detect multiple NIC with IP,Please specify the IP for Httpd server to monitor!</source>
        <translation>检测到多个带 IP 的网卡，请指定 Httpd 服务器监听的 IP！</translation>
    </message>
    <message>
        <source>Network Interface Card</source>
        <translation>网卡</translation>
    </message>
    <message>
        <source>Avaliable IP</source>
        <translation>可用 IP</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>HTTPD server request informations</source>
        <translation>HTTPD 服务器请求信息</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Current system configure exist error, cust file creation failed.</source>
        <translation>当前系统配置存在错误，定制文件创建失败。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Error : Not a CUST file!</source>
        <translation>错误：不是定制文件！</translation>
    </message>
    <message>
        <source>Recommend: %1</source>
        <translation>建议：%1</translation>
    </message>
    <message>
        <source>Error : Not the corresponding product's CUST file!</source>
        <translation>错误：不是对应产品的定制文件！</translation>
    </message>
    <message>
        <source>Error : Generate CUST zip file error, tool may damaged!</source>
        <translation>错误：生成定制压缩文件出错，工具可能已损坏！</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存所做的更改？</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Current configuration has been preserved in</source>
        <translation>当前配置已保存到</translation>
    </message>
    <message>
        <source>Error : the total size of all files should be less than 5M, please check and try again !</source>
        <translation>错误：所有文件的总大小应小于 5M，请检查后重试！</translation>
    </message>
    <message>
        <source>Cannot write the cust file %1: %2</source>
        <translation>无法写入定制文件 %1：%2</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be set aside; nothing was opened.</source>
        <translation>无法暂存工作目录 %1，未打开任何文件。</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing cust file</source>
        <translation>打开已有的定制文件</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the cust file to disk</source>
        <translation>将定制文件保存到磁盘</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the cust file under a new name</source>
        <translation>以新名称保存定制文件</translation>
    </message>
    <message>
        <source>&amp;Back To Top</source>
        <translation>返回首页(&amp;B)</translation>
    </message>
    <message>
        <source>Back to top of window</source>
        <translation>返回窗口首页</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Restore the initial value</source>
        <translation>恢复初始值</translation>
    </message>
    <message>
        <source>&amp;Open HTTPD</source>
        <translation>打开 HTTPD(&amp;O)</translation>
    </message>
    <message>
        <source>Open the HTTPD server</source>
        <translation>打开 HTTPD 服务器</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application's About box</source>
        <translation>显示程序的“关于”对话框</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>服务器(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close HTTPD</source>
        <translation>关闭 HTTPD(&amp;C)</translation>
    </message>
    <message>
        <source>Close the HTTPD server</source>
        <translation>关闭 HTTPD 服务器</translation>
    </message>
    <message>
        <source>About Custrina</source>
        <translation>关于 Custrina</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Custrina&lt;/h2&gt;&lt;p&gt;Version: 3.9.0&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Custrina&lt;/h2&gt;&lt;p&gt;版本: 3.9.0&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Builds and serves the customisation package of the phones.&lt;/p&gt;</source>
        <translation>&lt;p&gt;制作并提供话机的定制包。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Veltrona Custrina</source>
        <translation>Veltrona Custrina 定制工具</translation>
    </message>
    <message>
        <source>ServerIP:%1</source>
        <translation>服务器IP:%1</translation>
    </message>
    <message>
        <source>ServerIP%1:%2</source>
        <translation>服务器IP%1:%2</translation>
    </message>
    <message>
        <source>Port:%1</source>
        <translation>端口:%1</translation>
    </message>
    <message>
        <source>HTTPD server is running.</source>
        <translation>HTTPD 服务器正在运行。</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Please wait until %1 has finished.</source>
        <translation>请等待%1完成。</translation>
    </message>
    <message>
        <source>%1 already exists and was not opened or saved in this session. Replace it?</source>
        <translation>%1 已存在，且不是本次运行中打开或保存的文件。是否替换？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>saving the cust file</source>
        <translation>保存定制文件</translation>
    </message>
    <message>
        <source>opening the cust file</source>
        <translation>打开定制文件</translation>
    </message>
    <message>
        <source>The folder %1 cannot be emptied; nothing was opened.</source>
        <translation>无法清空目录 %1，未打开任何文件。</translation>
    </message>
    <message>
        <source>Error : The CUST file is too large to open: it may unpack to at most %1 MB in %2 files.</source>
        <translation>错误：定制文件过大，无法打开：解压后最多只能有 %1 MB、%2 个文件。</translation>
    </message>
</context>
<context>
    <name>WidgetDelmor</name>
    <message>
        <source>App Setting</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Contacts Setting</source>
        <translation>联系人设置</translation>
    </message>
    <message>
        <source>Layout Setting</source>
        <translation>布局设置</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>屏幕设置</translation>
    </message>
    <message>
        <source>Account Setting</source>
        <translation>账号设置</translation>
    </message>
    <message>
        <source>Screensaver Setting</source>
        <translation>屏保设置</translation>
    </message>
    <message>
        <source>Language&amp;&amp;keybord</source>
        <translation>语言和键盘</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>其他设置</translation>
    </message>
    <message>
        <source>Language&amp;&amp;keyboard</source>
        <translation>语言和键盘</translation>
    </message>
</context>
<context>
    <name>WidgetEsquin</name>
    <message>
        <source>Config Setting</source>
        <translation>配置设置</translation>
    </message>
    <message>
        <source>App Setting</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Contacts Setting</source>
        <translation>联系人设置</translation>
    </message>
    <message>
        <source>Layout Setting</source>
        <translation>布局设置</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>屏幕设置</translation>
    </message>
    <message>
        <source>Account Setting</source>
        <translation>账号设置</translation>
    </message>
    <message>
        <source>Screensaver Setting</source>
        <translation>屏保设置</translation>
    </message>
    <message>
        <source>Language&amp;&amp;keybord</source>
        <translation>语言和键盘</translation>
    </message>
    <message>
        <source>TaskBar Setting</source>
        <translation>任务栏设置</translation>
    </message>
    <message>
        <source>Widget Setting</source>
        <translation>小部件设置</translation>
    </message>
    <message>
        <source>Language&amp;&amp;keyboard</source>
        <translation>语言和键盘</translation>
    </message>
</context>
<context>
    <name>WidgetFenzic</name>
    <message>
        <source>Config Setting</source>
        <translation>配置设置</translation>
    </message>
    <message>
        <source>App Setting</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Contacts Setting</source>
        <translation>联系人设置</translation>
    </message>
    <message>
        <source>Layout Setting</source>
        <translation>布局设置</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>屏幕设置</translation>
    </message>
    <message>
        <source>Screensaver Setting</source>
        <translation>屏保设置</translation>
    </message>
    <message>
        <source>Language&amp;&amp;keybord</source>
        <translation>语言和键盘</translation>
    </message>
    <message>
        <source>TaskBar Setting</source>
        <translation>任务栏设置</translation>
    </message>
    <message>
        <source>Widget Setting</source>
        <translation>小部件设置</translation>
    </message>
    <message>
        <source>Language&amp;&amp;keyboard</source>
        <translation>语言和键盘</translation>
    </message>
    <message>
        <source>TaskBar Widget</source>
        <translation>任务栏</translation>
    </message>
</context>
<context>
    <name>WidgetGorvid</name>
    <message>
        <source>Config Setting</source>
        <translation>配置设置</translation>
    </message>
    <message>
        <source>App Setting</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Contacts Setting</source>
        <translation>联系人设置</translation>
    </message>
    <message>
        <source>Layout Setting</source>
        <translation>布局设置</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>屏幕设置</translation>
    </message>
    <message>
        <source>Account Setting</source>
        <translation>账号设置</translation>
    </message>
    <message>
        <source>Screensaver Setting</source>
        <translation>屏保设置</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Peripheral Setting</source>
        <translation>外设设置</translation>
    </message>
</context>
<context>
    <name>WidgetHalvic</name>
    <message>
        <source>Config Setting</source>
        <translation>配置设置</translation>
    </message>
    <message>
        <source>App Setting</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Contacts Setting</source>
        <translation>联系人设置</translation>
    </message>
    <message>
        <source>Layout Setting</source>
        <translation>布局设置</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>屏幕设置</translation>
    </message>
    <message>
        <source>Account Setting</source>
        <translation>账号设置</translation>
    </message>
    <message>
        <source>Screensaver Setting</source>
        <translation>屏保设置</translation>
    </message>
    <message>
        <source>Language&amp;&amp;keybord</source>
        <translation>语言和键盘</translation>
    </message>
    <message>
        <source>TaskBar Setting</source>
        <translation>任务栏设置</translation>
    </message>
    <message>
        <source>Widget Setting</source>
        <translation>小部件设置</translation>
    </message>
    <message>
        <source>Language&amp;&amp;keyboard</source>
        <translation>语言和键盘</translation>
    </message>
</context>
</TS>